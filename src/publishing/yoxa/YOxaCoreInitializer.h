#pragma once
// Starts the publishing SDK for the start command sequence: wires the hub's ready and resume
// events to the session-start and restart signals, sets the SDK up (not on desktop players) and
// resolves its promise inside Init, so the sequence goes on at once.
#include <memory>

#include "kernel/interfaces/IPublisherServices.h"
#include "kernel/services/null/NullService.h"
#include "kernel/signals/KernelSignals.h"
#include "platform/ioc/Command.h"
#include "publishing/yoxa/YoxaTypes.h"

namespace publishing {

class YOxaCoreInitializer : public kernel::NullService, public kernel::IYoxaCoreInitializer {
public:
    std::shared_ptr<YoxaSessionStartSignal> yoxaSessionStartSignal;
    std::shared_ptr<YoxaRestartAppSignal> yoxaRestartAppSignal;
    std::shared_ptr<kernel::FirstSceneLoadedSignal> firstSceneLoadedSignal;

    template <class I>
    void Inject(I& in) {
        in(yoxaSessionStartSignal);
        in(yoxaRestartAppSignal);
        in(firstSceneLoadedSignal);
    }

    ioc::Promise<> Init() override;
    bool Done() const override { return !initializedPromise.IsPending(); }

    ioc::Promise<> initializedPromise;
    bool firstSceneLoaded = false;

private:
    void OnYoxaReady();
    void OnYoxaResumed(AppLifeCycleResumeState state);
};

class SetupYoxaCommand : public ioc::Command {
public:
    std::shared_ptr<kernel::IYoxaCoreInitializer> initializer;

    template <class I>
    void Inject(I& in) {
        in(initializer);
    }
    void Execute() override;
};

}  // namespace publishing
