#pragma once
// The step bar of one station visit and its stars: each first use spawns a batch of stars that
// together carry a number of points; an arrived star adds its points to the bar.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UiRect.h"
#include "game/styling/scene/StylingProgressBar.h"
#include "game/styling/scene/StylingStepStar.h"

namespace game {

class StylingStepUnit : public eng::Behaviour {
public:
    struct StarPosition {
        eng::Vector3 position;
        bool mirrored = false;
    };

    std::function<void()> OnCompleted;
    eng::Ref<StylingProgressBar> bar;
    int barFullValue = 0;
    int barProgress = 0;  // points of the arrived stars, not held to the full value
    std::shared_ptr<eng::ObjectTemplate> starTemplate;
    eng::Ref<eng::UiRect> starPoint;
    eng::Vector2 generateIntervalRange{0.4f, 0.61f};
    eng::Vector2 starPosMin{-200, -50};
    eng::Vector2 starPosMax{200, -50};
    std::vector<eng::Ref<StylingStepStar>> stars;
    int starTotalProgress = 0;  // points of every star generated since the last init

    template <class V>
    void Fields(V& v) {
        v("bar", bar);
        v("starTemplate", starTemplate);
        v("generateIntervalRange", generateIntervalRange);
        v("starPosMin", starPosMin);
        v("starPosMax", starPosMax);
    }

    void Init(int fullValue);
    void InitBar(int fullValue);
    void InitStars();
    void Clean();
    // Nothing for fewer than one star or once stars worth the full bar exist.
    void GenerateStars(int starCount, int totalProgress);
    void UpdateBar(int points);
    eng::Vector3 BarIconPos() const;
    // Owned by the world; null once gone.
    eng::UiRect* StarPoint() const { return starPoint.Get(); }
    void PickAllStars();

    // n positions in the star parent's space, rows and columns never repeating in a batch. The
    // left half of the columns is laid out from the left edge (mirrored stars), the right half
    // from the right edge, each half with its own column width so that every star stays within
    // starPosMin..starPosMax.
    std::vector<StarPosition> GenerateStarRandomPositions(int count) const;

private:
    eng::Routine GenerateStarsAsync(int starCount, int totalProgress);
    void GenerateStar(int points, const StarPosition& position);
    void OnStarFlyEnded(StylingStepStar* star);
    void OnStarPassed(StylingStepStar* star);
    void OnBarCompleted();
    void CleanStars();

    int starsMade_ = 0;  // names each star apart from the others of the visit
};

}  // namespace game
