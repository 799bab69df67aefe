#pragma once
// One collectible star of the step bar: it falls in, idles (blinking, shaking now and then),
// then flies to the bar's icon on its own, at once when tapped. A drag started on it collects
// every live star of its unit.
#include <functional>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiRect.h"
#include "presentation/views/GameView.h"

namespace game {

class StylingStepStar : public presentation::GameView,
                        public eng::PointerClickHandler,
                        public eng::BeginDragHandler,
                        public eng::DragHandler {
public:
    enum class Status : int { None = 0, Fall = 1, Idle = 2, Fly = 3, End = 4 };

    float statusInterval = 0;
    eng::Ref<eng::ClipPlayer> entityAnim;
    int progress = 0;
    Status status = Status::None;
    float fallTime = 2.7f;
    float idleTime = 2.7f;
    eng::Ref<eng::ParticleSystem> blinkEffect;
    eng::Vector2 shakeIntervalRange{2, 4};
    float idleShakeInterval = 0;
    eng::Ref<eng::UiRect> flyTarget;
    float flyTime = 0.8f;
    eng::Vector3 flyEndScale{0.48f, 0.48f, 1};
    std::function<void(StylingStepStar*)> OnFlyEnded;
    std::function<void(StylingStepStar*)> OnPassed;

    template <class V>
    void Fields(V& v) {
        v("entityAnim", entityAnim);
        v("fallTime", fallTime);
        v("idleTime", idleTime);
        v("blinkEffect", blinkEffect);
        v("shakeIntervalRange", shakeIntervalRange);
        v("flyTime", flyTime);
        v("flyEndScale", flyEndScale);
    }

    void Tick() override;
    void Fly();

    void OnPointerClick(const eng::PointerEvent& event) override;
    void OnBeginDrag(const eng::PointerEvent& event) override;
    void OnDrag(const eng::PointerEvent& event) override;

private:
    void UpdateStatus();
    void Shake();
    void Fall();
    void Idle();
    void End();
    void FlyToTarget(float time);
    void Pass();
    void PlayClip(const char* name);
};

}  // namespace game
