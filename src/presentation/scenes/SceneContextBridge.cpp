#include "presentation/scenes/SceneContextBridge.h"

#include "presentation/scenes/SceneController.h"

namespace presentation {

void SceneContextBridge::OnStarted() {
    ioc::View::OnStarted();
    // The controller starts one frame after its own start at the earliest, so this is in time.
    controller_ = GetComponent<SceneController>();
    if (!controller_) return;
    startedId_ = controller_->SubscribeSceneStarted([this] {
        if (startSceneSignal && controller_) startSceneSignal->Dispatch(controller_->SceneName());
    });
}

void SceneContextBridge::OnDestroyed() {
    if (controller_ && startedId_) controller_->UnsubscribeSceneStarted(startedId_);
    ioc::View::OnDestroyed();
}

}  // namespace presentation
