#pragma once
// Sits beside a scene's SceneController and sends the kernel's StartSceneSignal with the scene's
// name once that scene has started. Without a controller beside it, it sends nothing.
#include <memory>

#include "engine/Ref.h"
#include "kernel/signals/KernelSignals.h"
#include "platform/ioc/View.h"

namespace presentation {

class SceneController;

class SceneContextBridge : public ioc::View {
public:
    std::shared_ptr<kernel::StartSceneSignal> startSceneSignal;

    template <class I>
    void Inject(I& in) {
        in(startSceneSignal);
    }

    void OnStarted() override;
    void OnDestroyed() override;

private:
    eng::Ref<SceneController> controller_;
    int startedId_ = 0;
};

}  // namespace presentation
