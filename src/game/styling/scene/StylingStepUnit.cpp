/*
 * Spawns stars in timed batches and turns each arrival into bar progress. GenerateStars books a
 * batch's points up front, a routine makes the stars one by one, and a star calls back when it is
 * dragged or has landed. Two counters run side by side: starTotalProgress holds the points handed
 * out, barProgress those that arrived. Init has to come before GenerateStars, because a full value
 * of 0 lets no star out.
 */
#include "game/styling/scene/StylingStepUnit.h"

#include <algorithm>
#include <string>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "kit/audio/QuibAudio.h"
#include "kit/base/QuibRandomIdGenerator.h"
#include "kit/resources/QuibLoad.h"

namespace game {

void StylingStepUnit::Init(int fullValue) {
    InitBar(fullValue);
    InitStars();
}

void StylingStepUnit::InitBar(int fullValue) {
    barFullValue = fullValue;
    barProgress = 0;
    if (!bar) return;
    bar->InitProgress(fullValue, 0);
    bar->OnCompleted = [this] { OnBarCompleted(); };
}

void StylingStepUnit::InitStars() {
    starTotalProgress = 0;
    // Stars of an earlier init are left to finish their flight.
    stars.clear();
}

void StylingStepUnit::Clean() {
    // The bar's callback captures this unit, so it is dropped first; a bar that outlives the unit
    // would otherwise call into it.
    if (bar) bar->OnCompleted = nullptr;
    CleanStars();
}

void StylingStepUnit::CleanStars() {
    // Stopping the routines first keeps a half-made batch from adding stars after the list is
    // emptied.
    StopAllRoutines();
    for (const eng::Ref<StylingStepStar>& star : stars) {
        if (star) eng::SceneObject::Destroy(star->Owner());
    }
    stars.clear();
}

void StylingStepUnit::GenerateStars(int starCount, int totalProgress) {
    // With a full value of 10 and batches of 4 points, the booked total runs 4, 8, 12, and the
    // fourth call is refused.
    if (starCount < 1 || starTotalProgress >= barFullValue) return;
    // Tested before adding: the last batch may overshoot the full value.
    starTotalProgress += totalProgress;
    StartRoutine(GenerateStarsAsync(starCount, totalProgress));
}

eng::Routine StylingStepUnit::GenerateStarsAsync(int starCount, int totalProgress) {
    // Integer division: 10 points over 3 stars give 3, and the last star gets 10 - 2 * 3 = 4.
    // GenerateStars has already turned away a count below 1, so the divisor is not zero.
    const int points = totalProgress / starCount;
    const std::vector<StarPosition> positions = GenerateStarRandomPositions(starCount);
    for (int i = 0; i < starCount; ++i) {
        // The last star carries the rest, so the batch sums to its total exactly.
        GenerateStar(i == starCount - 1 ? totalProgress - (starCount - 1) * points : points,
                     positions[i]);
        co_yield eng::Seconds{eng::Random::Range(generateIntervalRange.x, generateIntervalRange.y)};
    }
}

std::vector<StylingStepUnit::StarPosition> StylingStepUnit::GenerateStarRandomPositions(
    int count) const {
    std::vector<StarPosition> positions;
    if (count < 1) return positions;
    // Rows and columns are drawn independently; the cell arithmetic below relies on ids from 0 to
    // count - 1.
    kit::QuibRandomIdGenerator rows(count);
    kit::QuibRandomIdGenerator columns(count);
    const float width = starPosMax.x - starPosMin.x;
    const float rowHeight = (starPosMax.y - starPosMin.y) / static_cast<float>(count);
    // An odd count gives the right side the extra column: 5 stars make 2 left and 3 right columns.
    // A single star has no left column, so the branch that divides by leftColumns is not entered.
    const int leftColumns = count / 2;
    const int rightColumns = count - leftColumns;
    for (int i = 0; i < count; ++i) {
        StarPosition star;
        const int row = rows.RandomId();
        // The default corners share y = -50, which makes rowHeight 0 and puts the whole batch on
        // one line.
        star.position.y = starPosMin.y + rowHeight * static_cast<float>(row) +
                          eng::Random::Range(0.0f, rowHeight);
        const int column = columns.RandomId();
        if (column < leftColumns) {
            const float columnWidth = width / static_cast<float>(leftColumns);
            star.position.x = eng::Random::Range(0.0f, columnWidth) + starPosMin.x +
                              columnWidth * static_cast<float>(column);
            star.mirrored = true;
        } else {
            // Column indices are split in two, but each group spans the full width. With 5 stars
            // and x from -200 to 200, column 1 covers 0 to 200 on the left side, while column 2
            // starts at 200 - 3 * 133.3 = -200, so a left and a right star can overlap.
            const float columnWidth = width / static_cast<float>(rightColumns);
            star.position.x = eng::Random::Range(0.0f, columnWidth) + starPosMax.x -
                              columnWidth * static_cast<float>(count - column);
        }
        positions.push_back(star);
    }
    return positions;
}

void StylingStepUnit::GenerateStar(int points, const StarPosition& position) {
    eng::SceneObject* parent = starPoint ? starPoint->Owner() : Owner();
    auto* star = kit::QuibLoad::Instantiate<StylingStepStar>(starTemplate.get(), parent,
                                                             kit::QuibLoad::TransStayOption::Local);
    if (!star) return;
    eng::Transform& transform = star->GetTransform();
    transform.SetLocalPosition(position.position);
    if (position.mirrored) transform.SetLocalScale({-1, 1, 1});
    star->progress = points;
    // Without a bar icon flyTarget stays null; the star then shrinks in place, yet still reports
    // its landing and its points.
    if (bar && bar->Icon()) star->flyTarget = eng::UiRect::Of(*bar->Icon()->Owner());
    // Both callbacks hold a bare pointer to the unit, so the unit has to outlive the stars it
    // made.
    star->OnFlyEnded = [this](StylingStepStar* arrived) { OnStarFlyEnded(arrived); };
    star->OnPassed = [this](StylingStepStar* passed) { OnStarPassed(passed); };
    star->Owner()->SetName("step_star_" + std::to_string(starsMade_++));
    stars.emplace_back(star);
}

void StylingStepUnit::OnStarFlyEnded(StylingStepStar* star) {
    UpdateBar(star->progress);
    kit::QuibAudio::PlaySound("button_click_07");
    // A star left over from an earlier init is no longer in the list; the erase then removes
    // nothing and the star is still destroyed below.
    std::erase_if(stars, [star](const eng::Ref<StylingStepStar>& s) { return s.Get() == star; });
    eng::SceneObject::Destroy(star->Owner());
}

void StylingStepUnit::OnStarPassed(StylingStepStar*) { PickAllStars(); }

void StylingStepUnit::PickAllStars() {
    // A copy: the set may change while the stars take off.
    const std::vector<eng::Ref<StylingStepStar>> live = stars;
    for (const eng::Ref<StylingStepStar>& star : live) {
        // Stars already in flight ignore the call, and stars the batch routine has yet to make are
        // not picked.
        if (star) star->Fly();
    }
}

void StylingStepUnit::UpdateBar(int points) {
    barProgress += points;
    if (bar) bar->UpdateProgress(barProgress);
}

eng::Vector3 StylingStepUnit::BarIconPos() const {
    if (bar && bar->Icon()) return bar->Icon()->GetTransform().Position();
    return GetTransform().Position();
}

void StylingStepUnit::OnBarCompleted() {
    if (OnCompleted) OnCompleted();
}

}  // namespace game
