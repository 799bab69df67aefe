#pragma once
// The big star that flies from the step bar's icon into the final bar: it drops with a glow,
// waits for the final bar, then curves into the bar's icon.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/ui/UiRect.h"
#include "presentation/views/GameView.h"

namespace game {

class StylingFinalStar : public presentation::GameView {
public:
    eng::Ref<eng::SceneObject> iconTrans;
    eng::Ref<eng::SceneObject> lightEffectTrans;
    eng::Ref<eng::ParticleSystem> starEffect;
    eng::Vector3 startPos;
    eng::Vector3 fallPos{-30, 0, 0};
    float fallTime = 1;
    float fallEffectStartTime = 0.1f;
    float fallEffectDurationTime = 0.3f;
    eng::Ref<eng::UiRect> flyTarget;
    float flyTime = 0.65f;

    template <class V>
    void Fields(V& v) {
        v("iconTrans", iconTrans);
        v("lightEffectTrans", lightEffectTrans);
        v("starEffect", starEffect);
        v("fallPos", fallPos);
        v("fallTime", fallTime);
        v("fallEffectStartTime", fallEffectStartTime);
        v("fallEffectDurationTime", fallEffectDurationTime);
        v("flyTime", flyTime);
    }

    // At the start position, the glow shrunk to nothing.
    void Init();
    eng::Routine Fall();
    eng::Routine Fly();
};

}  // namespace game
