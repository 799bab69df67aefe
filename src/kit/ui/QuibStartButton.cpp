/*
 * Runs the button's scale animation and keeps its shown state. Show and Hide test InShow first, so
 * a repeated call does not restart or stop anything. The animation is two chained tweens on the
 * owner, a pop-in whose completion starts the endless pulse.
 */
#include "kit/ui/QuibStartButton.h"

#include "engine/SceneObject.h"
#include "kit/core/QuibMainHolder.h"
#include "platform/tween/Tweener.h"

namespace kit {

void QuibStartButton::PlayPingpong() {
    eng::SceneObject& object = *Owner();
    object.GetTransform().SetLocalScale({0, 0, 0});
    tween::Tweener& tweener = tween::Tweener::Current();
    tweener.Cancel(object);
    // Held as a Ref and tested in the completion, as the object may be gone by then.
    const eng::Ref<eng::SceneObject> target = &object;
    tweener.Scale(object, {1, 1, 1}, 0.8f).SetEase(tween::Ease::OutElastic).OnComplete([target] {
        if (!target) return;
        tween::Tweener::Current()
            .Scale(*target, {1.1f, 1.1f, 1.1f}, 1)
            .SetEase(tween::Ease::Linear)
            .SetLoops(-1, tween::LoopType::PingPong);
    });
}

void QuibStartButton::StopPingpong() {
    Owner()->GetTransform().SetLocalScale({1, 1, 1});
    tween::Tweener::Current().Cancel(*Owner());
}

void QuibStartButton::Show() {
    if (InShow) return;
    InShow = true;
    Owner()->SetActive(true);
    PlayPingpong();
}

void QuibStartButton::Hide() {
    if (!InShow) return;
    InShow = false;
    StopPingpong();
    Owner()->SetActive(false);
}

void QuibStartButton::OnClick() {
    StopPingpong();
    QuibMainHolder::EnterScene(QuibSceneID::Map);
}

}  // namespace kit
