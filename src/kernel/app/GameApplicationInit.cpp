/*
 * Brings the kernel up through a queue of tasks whose order carries the dependencies: resolver and
 * module container, providers, services, then module stages. The blocking form drains the queue in
 * one go and starts the modules. The other form polls once per frame, starts the modules when the
 * last task has run, then waits for the main context to report success or failure before raising
 * InitDone. The tasks that may hold things up write their name into startupHolder_, which the
 * polling loops hand to the time-out warning.
 */
#include <climits>

#include "engine/App.h"
#include "engine/Time.h"
#include "foundation/log/LoggerModules.h"
#include "foundation/text/Format.h"
#include "kernel/app/GameApplication.h"
#include "kernel/interfaces/ISocialServices.h"
#include "meta/RuntimeTypeName.h"

namespace kernel {

using foundation::CoreLogger;
using foundation::Format;
using foundation::LoggerModules;

namespace {

// Once initTimeout has passed, one warning for each step that still holds start-up, instead of
// one per frame.
void WarnIfLate(float startTime, float initTimeout, const std::string& holder,
                std::string& warnedHolder) {
    // With a limit of 20, a step still waiting at 20.1 seconds is named once; the next warning
    // comes when the holder's name changes. Nothing is aborted here.
    if (eng::Time::GameTime() - startTime <= initTimeout || warnedHolder == holder) return;
    warnedHolder = holder;
    CoreLogger::LogWarning(LoggerModules::GameApplication, [&] {
        return Format("timeout in creating GameApplication object; start-up is waiting for {0}",
                      holder);
    });
}

}  // namespace

// The field is captured by reference and written when the task runs, so it must outlive the queue;
// the callers pass members of the kernel. A blocking call takes the provider from the return
// value, the other form from a callback that may come frames later.
template <class T>
void GameApplication::QueueResolve(ServiceRef<T>& field, bool block) {
    const std::string typeName(meta::ShortTypeName(meta::FullTypeName<T>()));
    // Without a provider the kernel keeps its default, so that no accessor turns empty.
    auto store = [&field](ServiceRef<T> provider) {
        if (provider) field = std::move(provider);
    };
    const std::string holder = "the service " + typeName;
    if (block) {
        _taskQueue->Enqueue([this, store] { store(_serviceResolver->Get<T>()); }, "");
        return;
    }
    // Held by shared pointers because the callbacks run after this function has returned.
    auto delivered = std::make_shared<ServiceRef<T>>();
    auto found = std::make_shared<bool>(false);
    _taskQueue->Enqueue(
        [this, holder, store, delivered, found] {
            startupHolder_ = holder;
            _serviceResolver->Get<T>(std::function<void(TaskEnding, ServiceRef<T>)>(
                [store, delivered, found](TaskEnding, ServiceRef<T> provider) {
                    *delivered = provider;
                    // The field is filled before the flag is set, so whoever sees the flag also
                    // sees the service.
                    store(std::move(provider));
                    *found = true;
                }));
        },
        "");
    // The flag is set even when the provider is empty, so a missing service does not hold
    // start-up. A callback that never comes does, as this wait has no time-out of its own.
    auto wait = _taskQueue->Parallelize([found] { return *found; }, kNoTimeout,
                                        Format("find service {0}", typeName));
    wait->SubscribeDone([this, typeName, delivered](TaskEnding ending) {
        CoreLogger::LogDebug(loggerModule_, [&] {
            return Format("done preparing service {0}: {1}; provider is: {2}", typeName,
                          TaskEndingName(ending),
                          *delivered ? meta::RuntimeShortName(typeid(**delivered)) : "null");
        });
    });
}

// Both bounds are inclusive. The blocking form relies on the container's Init returning when the
// stages are done; the other form adds a task that polls the flag set by the completion callback.
void GameApplication::QueueStageRange(int fromStage, int toStage, bool block) {
    if (block) {
        _taskQueue->Enqueue([this, fromStage, toStage] { _gameModules->Init(fromStage, toStage); },
                            "");
        return;
    }
    auto done = std::make_shared<bool>(false);
    const std::string holder = Format("the modules of stages {0} to {1}", fromStage, toStage);
    _taskQueue->Enqueue(
        [this, holder, fromStage, toStage, done] {
            startupHolder_ = holder;
            _gameModules->Init(fromStage, toStage, [done] { *done = true; });
        },
        "");
    _taskQueue->Parallelize([done] { return *done; }, kNoTimeout, "");
}

eng::Routine GameApplication::Init(bool block) {
    // Rejects overlapping runs before any state is touched, so the run in progress keeps its queue
    // and flags.
    if (s_initInProgress) {
        CoreLogger::LogError(loggerModule_, "attempt to initialize kernel while already doing so!");
        co_return;
    }
    eng::Time::SetTargetFrameRate(targetFrameRate);
    s_instance = this;
    s_initInProgress = true;
    _taskQueue = GetComponent<TaskQueue>();
    if (!_taskQueue) _taskQueue = Owner()->AddComponent<TaskQueue>();
    // Switched off while the tasks are added and on again after the last one, so that none starts
    // against a half-built queue.
    _taskQueue->SetActive(false);

    auto queueFinished = std::make_shared<bool>(false);
    startupHolder_ = "the task \"Create Resolvers\"";
    _taskQueue
        ->Enqueue(
            [this] {
                // Later tasks dereference the resolver and the module container, so this task has
                // to come first.
                CreateServiceResolver();
                CreateModuleContainer();
            },
            "Create Resolvers")
        ->SubscribeDone([this](TaskEnding ending) {
            CoreLogger::LogDebug(loggerModule_, [&] {
                return Format("done creating module containers: {0}", TaskEndingName(ending));
            });
        });
    _taskQueue
        ->Enqueue(
            [this] {
                startupHolder_ = "the task \"Add Service Providers to Service Resolver\"";
                // The world owns the kernel object's components: the resolver only watches them.
                std::vector<ServiceRef<IService>> providers;
                for (IService* service : Owner()->GetComponentsInChildren<IService>()) {
                    providers.push_back(ServiceRef<IService>::Watch(service));
                }
                // Has to precede the resolve tasks below, which ask the resolver for these
                // providers.
                _serviceResolver->AddProviders(providers);
            },
            "Add Service Providers to Service Resolver")
        ->SubscribeDone([this](TaskEnding ending) {
            CoreLogger::LogDebug(loggerModule_, [&] {
                return Format("done finding service providers: {0}", TaskEndingName(ending));
            });
        });
    QueueResolve(_configurationService, block);
    QueueResolve(_modalityManager, block);
    QueueResolve(_backButtonService, block);
    QueueResolve(_generalDialogService, block);
    // Thresholds are set before the first modules initialise and once more after the last stage,
    // which also covers logger modules registered in between. A document found the first time
    // comes from the cache the second time.
    _taskQueue->Enqueue([this] { LoadLoggerConfig(); }, "");
    // The three ranges cover each stage number exactly once: stage -5 runs here, 0 in the second
    // range and 3 in the third. Stages below 0 run before the asset and scene managers are
    // resolved, so their modules cannot count on those two.
    QueueStageRange(INT_MIN, -1, block);
    QueueResolve(_assetManager, block);
    QueueResolve(_sceneManager, block);
    QueueStageRange(0, 0, block);
    QueueStageRange(1, INT_MAX, block);
    _taskQueue->Enqueue([this] { LoadLoggerConfig(); }, "");
    _taskQueue->Enqueue(
        [queueFinished] {
            // The in-progress flag drops here, before the modules are started and before InitDone,
            // so a false InitInProgress() does not mean that the kernel is ready.
            s_earlyAccess = false;
            s_initInProgress = false;
            *queueFinished = true;
        },
        "");

    const float startTime = eng::Time::GameTime();
    _taskQueue->SetActive(true);
    // This path neither waits for the main context nor raises InitDone; code that needs the event
    // must use the non-blocking form.
    if (block) {
        _taskQueue->HandleAll();
        _gameModules->Start();
        co_return;
    }

    std::string warnedHolder;
    while (!*queueFinished) {
        WarnIfLate(startTime, initTimeout, startupHolder_, warnedHolder);
        co_yield eng::NextFrame{};
    }
    _gameModules->Start();
    startupHolder_ = "the main context's start sequence";
    // The wait has no limit: it ends when the context sets its flag or a failure reason is
    // recorded.
    const eng::RoutineHandle waiting = StartRoutine(WaitForContextServicesInit());
    while (!waiting.IsDone()) {
        WarnIfLate(startTime, initTimeout, startupHolder_, warnedHolder);
        co_yield eng::NextFrame{};
    }
    // Checked before InitDone, so its subscribers, such as the switch to the opening scene, do not
    // run after a failed start. A recorded failure wins even if the done flag is set as well.
    if (!contextServicesFailure_.empty()) {
        CoreLogger::LogCritical(loggerModule_,
                                "failed to start the application: " + contextServicesFailure_);
        eng::App::Fail("failed to start the application: " + contextServicesFailure_);
        eng::App::Quit();
        co_return;
    }
    InitDone.Raise();
    CoreLogger::LogDebug(loggerModule_, "GameApplication succesfully finished Init!");
}

eng::Routine GameApplication::WaitForContextServicesInit() {
    while (!contextServicesInitDone_ && contextServicesFailure_.empty()) co_yield eng::NextFrame{};
}

// The first reason is kept; later ones are only logged. An empty reason becomes "unknown error",
// because an empty string means that nothing failed and the wait would go on.
void GameApplication::FailContextServicesInit(const std::string& reason) {
    CoreLogger::LogCritical(loggerModule_, "the main context's start sequence failed: " + reason);
    if (contextServicesFailure_.empty())
        contextServicesFailure_ = reason.empty() ? "unknown error" : reason;
}

}  // namespace kernel
