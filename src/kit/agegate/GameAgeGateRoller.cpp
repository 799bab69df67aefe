/*
 * Scrolls by shrinking one offset: each Step brings rollerY_ nearer to zero and shifts every row
 * by the same amount, so the row that stood at the offset lands on the centre. Place wraps and
 * ticks each row as it moves, which makes a loop of rows_ without reordering it.
 */
#include "kit/agegate/GameAgeGateRoller.h"

#include <algorithm>
#include <cmath>

namespace kit {

void GameAgeGateRoller::Build(int minAge, int maxAge) {
    rows_.clear();
    current_.reset();
    bool setDefaultAge = false;
    for (int i = minAge; i <= maxAge; ++i) {
        Row row;
        if (i == 1 && !setDefaultAge) {
            setDefaultAge = true;
            row.label = "--";
            --i;  // the age 1 still gets its row
        } else {
            row.targetAge = i;
            row.label = std::to_string(i) + (i == maxAge ? "+" : "");
        }
        row.y = -itemSizeY * static_cast<float>(rows_.size());
        rows_.push_back(std::move(row));
    }
    const auto count = static_cast<float>(rows_.size());
    // Ages 1 to 99 give 100 rows: the limit is 70 * 102 / 2 = 3570 and the length 7001. The row of
    // 99, built at -6930, is wrapped to 71, just above the placeholder.
    limitPosY_ = itemSizeY * (count + 2) * 0.5f;
    totalLengthY_ = itemSizeY * count + 1;
    rollerY_ = 0;
    clickToScrollItems_ = dragToScrollItems_ = false;
    for (std::size_t i = 0; i < rows_.size(); ++i) Place(i);
}

std::optional<std::size_t> GameAgeGateRoller::NearestTo(float y) const {
    std::optional<std::size_t> nearest;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!nearest || std::fabs(rows_[i].y - y) < std::fabs(rows_[*nearest].y - y)) nearest = i;
    }
    return nearest;
}

int GameAgeGateRoller::CentreAge() const {
    const auto centre = NearestToCentre();
    return centre ? rows_[*centre].targetAge : kNoAge;
}

void GameAgeGateRoller::TapRow(std::size_t index) {
    if (index >= rows_.size()) return;
    dragToScrollItems_ = false;
    rollerY_ = rows_[index].y;
    clickToScrollItems_ = std::fabs(rollerY_) > kSnapDistance;
    if (!clickToScrollItems_) rollerY_ = 0;
}

void GameAgeGateRoller::Arrow(bool up) {
    // Added to what is left of a running scroll, so quick presses add up: from rest, two presses
    // before the next Step give 140.
    rollerY_ += up ? itemSizeY : -itemSizeY;
    dragToScrollItems_ = false;
    clickToScrollItems_ = true;
}

void GameAgeGateRoller::BeginDrag() { clickToScrollItems_ = dragToScrollItems_ = false; }

void GameAgeGateRoller::DragBy(float dy) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i].y += dy;
        Place(i);
    }
}

void GameAgeGateRoller::EndDrag(float lastDeltaY, float dragFactor) {
    dragEndSpeed_ = lastDeltaY * dragFactor;
    // A last move of 12 times a factor of 10 gives -120; with rows at -60 and -130 the offset
    // becomes -130, and that row comes to the centre.
    rollerY_ = -dragEndSpeed_;
    if (const auto nearest = NearestTo(rollerY_)) rollerY_ = rows_[*nearest].y;
    dragToScrollItems_ = true;
}

bool GameAgeGateRoller::Step(float clickFactor, float dragFactor) {
    const bool ran = Scrolling();
    if (clickToScrollItems_) ScrollOnce(clickFactor, clickToScrollItems_);
    if (dragToScrollItems_) ScrollOnce(dragFactor, dragToScrollItems_);
    return ran;
}

void GameAgeGateRoller::ScrollOnce(float factor, bool& scrolling) {
    const float before = rollerY_;
    // The clamp keeps a long frame from carrying the offset past zero.
    rollerY_ += (0 - rollerY_) * std::clamp(factor, 0.0f, 1.0f);
    if (std::fabs(rollerY_) < kSnapDistance) {
        rollerY_ = 0;
        scrolling = false;
    }
    DragBy(rollerY_ - before);
}

void GameAgeGateRoller::Place(std::size_t index) {
    Row& row = rows_[index];
    if (row.y < -limitPosY_) {
        row.y += totalLengthY_;
    } else if (row.y > limitPosY_) {
        row.y -= totalLengthY_;
    }
    if (!current_) current_ = NearestToCentre();
    // current_ keeps a row from ticking again until another has ticked. onTick runs inside
    // DragBy's loop, so later rows may still stand at their old heights.
    if (std::fabs(row.y) < kTickDistance && current_ != index) {
        current_ = index;
        if (onTick) onTick(index);
    }
}

float GameAgeGateRoller::Blend(float y) { return std::clamp(std::fabs(y) / itemSizeY, 0.0f, 1.0f); }

}  // namespace kit
