#pragma once
// The start-up scene's bootstrap: finds or creates the kernel, runs the pre-initialisation
// services under the initializer, starts the kernel's initialisation and, once the kernel (or a
// splash screen under the initializer) reports that it is ready, switches to the opening scene.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "kernel/tasks/Event.h"
#include "kernel/tasks/IEnumerableAction.h"
#include "kernel/tasks/ITask.h"

namespace kernel {

class GameApplication;

// A service that must finish before the kernel initialises; it reports once through Done.
class IApplicationPreInit {
public:
    virtual ~IApplicationPreInit() = default;
    virtual void Init() = 0;
    virtual int SubscribeDone(std::function<void(bool success)> handler) = 0;
};

// What the bootstrap needs of a splash screen: a queue for the kernel's initialisation and the
// report that its queue has emptied.
class ISplashScreen {
public:
    virtual ~ISplashScreen() = default;
    virtual std::shared_ptr<ITask<>> Enqueue(RoutineMaker routineFactory, std::string name) = 0;
    virtual int SubscribeDone(std::function<void()> handler) = 0;
    // True once Done has been raised.
    virtual bool IsDone() const = 0;
    virtual std::string ToString() const = 0;
};

class GameInitializer : public eng::Behaviour {
public:
    // Runs pre-initialisation services and reports once, after the last of them, whether all
    // succeeded.
    class ServiceInitializer {
    public:
        ServiceInitializer& Run(const std::vector<IApplicationPreInit*>& services,
                                std::function<void(bool)> doneHandler);
        Event<bool> Done;

    private:
        void OnServiceDone(bool success);
        bool _currentResult = true;
        int _numServices = 0;
        int _servicesDone = 0;
        bool started_ = false;
    };

    std::string openingScene = "MainMenu";

    template <class V>
    void Fields(V& v) {
        v("openingScene", openingScene);
    }

    void OnCreated() override;
    void OnDestroyed() override;

private:
    // The splash screen's task: the kernel's initialisation once the pre-initialisation
    // succeeded; nothing when it failed.
    static eng::Routine BuildKernel(GameApplication* kernel,
                                    std::shared_ptr<std::optional<bool>> preInitResult);
    void SwitchToOpeningScene(GameApplication& kernel, const std::string& scene);
    void Fail();

    std::unique_ptr<ServiceInitializer> serviceInitializer_;
    // The kernel's InitDone outlives this initializer: the subscription goes with it.
    int initDoneSubscription_ = 0;
};

}  // namespace kernel
