#include "kernel/app/GameInitializer.h"

#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "foundation/log/CoreLogger.h"
#include "foundation/log/Debugger.h"
#include "kernel/app/GameApplication.h"
#include "kernel/interfaces/ISceneManager.h"
#include "meta/RuntimeTypeName.h"

namespace kernel {

using foundation::CoreLogger;

GameInitializer::ServiceInitializer& GameInitializer::ServiceInitializer::Run(
    const std::vector<IApplicationPreInit*>& services, std::function<void(bool)> doneHandler) {
    Done.Subscribe(std::move(doneHandler));
    for (IApplicationPreInit* service : services) {
        ++_numServices;
        service->SubscribeDone([this](bool success) { OnServiceDone(success); });
        service->Init();
    }
    started_ = true;
    // Services that reported from inside their own Init waited for the last one to start.
    if (_servicesDone == _numServices) Done.Raise(_currentResult);
    return *this;
}

void GameInitializer::ServiceInitializer::OnServiceDone(bool success) {
    if (!success) _currentResult = false;
    ++_servicesDone;
    if (started_ && _servicesDone == _numServices) Done.Raise(_currentResult);
}

void GameInitializer::Fail() {
    CoreLogger::LogError("Init", "failed to start the application");
    eng::App::Fail(
        "failed to start the application: a start-up service failed (see the errors "
        "above)");
    eng::App::Quit();
}

void GameInitializer::SwitchToOpeningScene(GameApplication& kernel, const std::string& scene) {
    kernel.SceneManager()->SwitchScene(scene);
}

eng::Routine GameInitializer::BuildKernel(GameApplication* kernel,
                                          std::shared_ptr<std::optional<bool>> preInitResult) {
    while (!preInitResult->has_value()) co_yield eng::NextFrame{};
    if (**preInitResult) co_yield kernel->Init(false);
}

void GameInitializer::OnCreated() {
    const std::string scene = openingScene;
    ISplashScreen* splash = Owner()->GetComponentInChildren<ISplashScreen>();
    const bool kernelExisted = eng::World::Current().FindObjectOfType<GameApplication>() != nullptr;
    GameApplication* kernel = GameApplication::CreateOrGet();
    serviceInitializer_ = std::make_unique<ServiceInitializer>();

    std::function<void(bool)> onPreInit;
    if (!splash) {
        initDoneSubscription_ = GameApplication::InitDone.Subscribe(
            [this, kernel, scene] { SwitchToOpeningScene(*kernel, scene); });
        onPreInit = [this, kernel](bool success) {
            if (!success) return Fail();
            StartRoutine(kernel->Init(false));
        };
    } else {
        // The kernel's initialisation is queued at once, waiting for the pre-initialisation:
        // a splash screen with an empty queue would end at its first frame, before services
        // that take frames have ended, and show nothing.
        auto preInitResult = std::make_shared<std::optional<bool>>();
        splash->Enqueue([kernel, preInitResult] { return BuildKernel(kernel, preInitResult); },
                        "Build Game Application");
        onPreInit = [this, kernel, splash, scene, preInitResult](bool success) {
            *preInitResult = success;
            if (!success) return Fail();
            auto enter = [this, kernel, scene] {
                CoreLogger::LogDebug(
                    [&] { return "GameApplication.Instance == " + kernel->ToString(); });
                const auto sceneManager = kernel->SceneManager();
                CoreLogger::LogDebug([&] {
                    if (!sceneManager)
                        return std::string("GameApplication.Instance.SceneManager ==null");
                    const auto& manager = *sceneManager;
                    return "GameApplication.Instance.SceneManager ==" +
                           meta::RuntimeShortName(typeid(manager));
                });
                SwitchToOpeningScene(*kernel, scene);
            };
            // A splash screen that ended anyway no longer times the switch: the kernel's
            // InitDone does, so the opening scene never opens on a kernel still starting.
            if (splash->IsDone()) {
                initDoneSubscription_ = GameApplication::InitDone.Subscribe(enter);
            } else {
                splash->SubscribeDone(enter);
            }
        };
    }
    serviceInitializer_->Run(Owner()->GetComponentsInChildren<IApplicationPreInit>(), onPreInit);
    // A kernel that was alive before this bootstrap means the start-up scene was entered twice.
    if (GameApplication::Instance() != nullptr && kernelExisted) {
        foundation::Debugger::Assert(false, "GameApplication initialization called twice!");
    }
}

void GameInitializer::OnDestroyed() {
    GameApplication::InitDone.Unsubscribe(initDoneSubscription_);
}

}  // namespace kernel
