#pragma once
// Made on every scene load (the resource "Debug/OnSceneUnloadCrashToolsImpl"): when its scene
// closes it leaves a crash-report breadcrumb naming that scene.
#include <memory>
#include <string>

#include "kernel/interfaces/IPublisherServices.h"
#include "presentation/views/GameView.h"

namespace publishing {

class OnSceneUnloadCrashTools : public presentation::GameView {
public:
    std::shared_ptr<kernel::ICrashTools> crashTools;

    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(crashTools);
    }

    void OnCreated() override;
    void OnDestroyed() override;

private:
    std::string sceneName_;
};

}  // namespace publishing
