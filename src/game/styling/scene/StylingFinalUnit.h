#pragma once
// The final (contest-entry) star bar: hidden until a station is reached, then shown with a
// dimming mask while the final star flies in, counted up, and hidden again half a second later.
#include <functional>
#include <memory>

#include "engine/Math.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "game/styling/scene/StylingFinalStar.h"
#include "game/styling/scene/StylingProgressBar.h"
#include "kit/ui/QuibTweenShowOrHide.h"
#include "presentation/views/GameView.h"

namespace game {

class StylingFinalUnit : public presentation::GameView {
public:
    static constexpr float kMaskAlpha = 0.65f;
    static constexpr float kHideDelay = 0.5f;

    std::function<void()> OnUpdated;
    eng::Ref<kit::QuibTweenShowOrHide> barEntity;
    eng::Ref<eng::Image> maskImage;
    eng::Ref<StylingProgressBar> bar;
    int barProgress = 0;
    std::shared_ptr<eng::ObjectTemplate> starTemplate;
    eng::Ref<StylingFinalStar> star;

    template <class V>
    void Fields(V& v) {
        v("barEntity", barEntity);
        v("maskImage", maskImage);
        v("bar", bar);
        v("starTemplate", starTemplate);
    }

    void Init(int fullValue, int value);
    void Clean();
    void ShowStar(eng::Vector3 worldPos);
    void ShowBar();
    void HideBar(std::function<void()> endAction);
    void UpdateBar(int points);
    bool BarIsShowed() const { return barEntity && barEntity->IsShowed(); }

private:
    void ActivateBar(bool on);
    void InitBarProgress(int value);
    void CleanStar();
    eng::Routine FlyStar(eng::Ref<StylingFinalStar> flying);
    eng::Routine HideLater();
    void OnStarFlyEnded();
    void ShowStarEffect();
    void OnBarUpdated();
    void Finish();
    void FadeMask(float alpha);
};

}  // namespace game
