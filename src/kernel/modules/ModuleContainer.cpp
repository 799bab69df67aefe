/*
 * Gathers the modules under the root object into a table of available ones, and runs their
 * initialisers by stage range (Init) or on request (Get), each in a blocking form and one with a
 * handler. A module that ends Done moves to the table that lookups, Start and Stop read; one that
 * fails leaves the available table as well, so later requests do not find it. Get also marks the
 * module it is initialising, which exposes cyclic requests. Start runs what is initialised by
 * then; after it, Get itself starts the modules it initialises.
 */
#include "kernel/modules/ModuleContainer.h"

#include "foundation/log/CoreLogger.h"
#include "foundation/text/Format.h"
#include "kernel/tasks/StartGuarded.h"
#include "kernel/tasks/TaskEnding.h"
#include "kernel/tasks/TaskFactory.h"
#include "meta/RuntimeTypeName.h"

namespace kernel {

using foundation::CoreLogger;
using foundation::Format;

namespace {
constexpr const char* kModule = "GameApplication";

std::string NameOf(IModule& module) { return meta::RuntimeShortName(typeid(module)); }

// Runs an initialiser to its end at once. An exception from the work fails that module only,
// instead of leaving through the stage and ending start-up.
TaskEnding HandleInitializer(IModule& module, ITask<>& initializer) {
    try {
        return initializer.Handle();
    } catch (const std::exception& e) {
        CoreLogger::LogError(kModule, [&] {
            return Format("exception while initializing module {0}: {1}", NameOf(module), e.what());
        });
        return TaskEnding::Exception;
    }
}
}  // namespace

// Modules are keyed by type, so one object tree can supply only one module of each; the first
// found wins. Nothing is initialised yet.
ModuleContainer::ModuleContainer(kernel::TaskFactory& taskFactory,
                                 IServiceResolver& serviceResolver, eng::SceneObject& root)
    : _taskFactory(taskFactory), serviceResolver_(serviceResolver) {
    for (IModule* module : root.GetComponentsInChildren<IModule>()) {
        if (!_availableModules.TryAdd(TypeOf(*module), module)) {
            CoreLogger::LogError(kModule, [&] {
                return Format("module {0} found twice on the kernel object; the second is ignored",
                              NameOf(*module));
            });
        }
    }
}

ITaskFactory& ModuleContainer::TaskFactory() { return _taskFactory; }

// Null means the module has been recorded as failed and the caller should skip it. It stays in the
// available table here, because both Init forms remove all their located modules together.
std::shared_ptr<ITask<>> ModuleContainer::StageInitializer(IModule& module) {
    std::shared_ptr<ITask<>> initializer = module.GetInitializer(*this);
    if (!initializer) {
        CoreLogger::LogError(kModule, [&] {
            return Format("failed to retrieve initializer for module {0}", NameOf(module));
        });
        _failedModules.Set(TypeOf(module), &module);
    }
    return initializer;
}

// Both bounds are inclusive: 1 to 2 takes stages 1 and 2, and 3 to 1 takes none. The result is a
// separate list, so callers can initialise modules that change the table while they walk it.
std::vector<IModule*> ModuleContainer::InRange(int fromStage, int toStage) const {
    std::vector<IModule*> found;
    for (const auto& [type, module] : _availableModules) {
        const int stage = module->Stage();
        if (stage >= fromStage && stage <= toStage) found.push_back(module);
    }
    return found;
}

void ModuleContainer::Init(int fromStage, int toStage) {
    CoreLogger::LogDebug(kModule, [&] {
        return Format("requested blocking initialization of modules stages {0} to {1}", fromStage,
                      toStage);
    });
    const std::vector<IModule*> located = InRange(fromStage, toStage);
    for (IModule* module : located) {
        const std::type_index type = TypeOf(*module);
        CoreLogger::LogDebug(kModule,
                             [&] { return Format("located module {0}", NameOf(*module)); });
        // An earlier module's initialiser may have fetched this one through Get. If A and B share
        // a stage and A asks for B, B is initialised there and must not run again when the loop
        // reaches it.
        if (_modules.ContainsKey(type)) continue;
        const std::shared_ptr<ITask<>> initializer = StageInitializer(*module);
        if (!initializer) continue;
        // Blocks until the initialiser ends. A failure or an exception is recorded for this module
        // and the loop goes on with the next.
        const TaskEnding ending = HandleInitializer(*module, *initializer);
        if (ending == TaskEnding::Done) {
            CoreLogger::LogDebug(kModule, [&] {
                return Format("successfully initialized module {0}", NameOf(*module));
            });
            _modules.Set(type, module);
        } else {
            CoreLogger::LogDebug(kModule, [&] {
                return Format("failed to initalize module {0}: {1}", NameOf(*module),
                              TaskEndingName(ending));
            });
            _failedModules.Set(type, module);
        }
    }
    // Removed only after the loop, so that an initialiser could still reach the later modules of
    // its stage through Get. Failed modules go too, which means they are not tried again on
    // demand.
    for (IModule* module : located) _availableModules.Remove(TypeOf(*module));
}

void ModuleContainer::Init(int fromStage, int toStage, std::function<void()> handler) {
    CoreLogger::LogDebug(kModule, [&] {
        return Format(
            "requesgted non blocking initialization of modules stages {0} to {1}; total available: "
            "{2}",
            fromStage, toStage, static_cast<int>(_availableModules.Count()));
    });
    std::vector<std::shared_ptr<ITask<>>> tasks;
    // Shared by the done callbacks, which outlive this call. It serves the log lines only; the end
    // of the whole stage comes from the parallel task below.
    auto remaining = std::make_shared<int>(0);
    const std::vector<IModule*> located = InRange(fromStage, toStage);
    for (IModule* module : located) {
        const std::type_index type = TypeOf(*module);
        if (_modules.ContainsKey(type)) continue;
        const std::shared_ptr<ITask<>> initializer = StageInitializer(*module);
        if (!initializer) continue;
        tasks.push_back(initializer);
        ++*remaining;
        CoreLogger::LogDebug(
            kModule, [&] { return Format("located module {0} - starting init", NameOf(*module)); });
        // Subscribed before the tasks are started below, so that an initialiser ending at once is
        // still recorded in the right table.
        initializer->SubscribeDone([this, module, type, remaining](TaskEnding ending) {
            --*remaining;
            if (ending == TaskEnding::Done) {
                CoreLogger::LogDebug(kModule, [&] {
                    return Format("successfully done with module {0} ({1}); {2} modules remaining",
                                  NameOf(*module), TaskEndingName(ending), *remaining);
                });
                _modules.Set(type, module);
            } else {
                CoreLogger::LogDebug(kModule, [&] {
                    return Format("failed with module {0} ({1}); {2} modules remaining",
                                  NameOf(*module), TaskEndingName(ending), *remaining);
                });
                _failedModules.Set(type, module);
            }
        });
    }
    // Removed before the tasks start, unlike in the blocking form. While an initialiser runs, Get
    // finds its module in neither table: the blocking form returns null and the other reports
    // Cancelled.
    for (IModule* module : located) _availableModules.Remove(TypeOf(*module));
    // The handler is called whatever the ending, so it learns that the stage is over, not that
    // every module succeeded.
    _taskFactory.Parallelize(std::move(tasks))
        ->Start([handler = std::move(handler)](TaskEnding) { handler(); }, kNoTimeout);
}

// Before Start has run this does nothing, since Start will reach the module through the
// initialised table. Afterwards no other step would start it.
void ModuleContainer::StartOnDemand(IModule& module) {
    if (!_started) return;
    module.StartModule();
    CoreLogger::LogDebug(kModule, [&] { return Format("starting module {0}", NameOf(module)); });
}

IModule* ModuleContainer::Get(std::type_index type) {
    if (IModule* const* found = _modules.Find(type)) return *found;
    IModule* const* available = _availableModules.Find(type);
    if (!available) return nullptr;
    // Copied out of the table, because its entry is removed below while the module is still in
    // use.
    IModule* module = *available;
    // Reached when an initialiser asks, directly or through another module, for a module whose own
    // initialiser is still running: A asks for B and B asks for A. Waiting here would never end,
    // so the inner request gets null.
    if (_modulesInInitState.ContainsKey(module)) {
        CoreLogger::LogError(kModule, [&] {
            return Format("module {0} is initializing and cannot be retrieved at the moment",
                          NameOf(*module));
        });
        return nullptr;
    }
    const std::shared_ptr<ITask<>> initializer = module->GetInitializer(*this);
    if (!initializer) {
        CoreLogger::LogDebug(kModule, [&] {
            return Format("unable to retrieve initializer for module {0} failed", NameOf(*module));
        });
        _failedModules.Set(type, module);
        _availableModules.Remove(type);
        return nullptr;
    }
    // Marked before the work begins, so that requests made from inside the initialiser are
    // recognised.
    _modulesInInitState.Set(module, initializer);
    const TaskEnding ending = HandleInitializer(*module, *initializer);
    _modulesInInitState.Remove(module);
    _availableModules.Remove(type);
    if (ending != TaskEnding::Done) {
        CoreLogger::LogDebug(
            kModule, [&] { return Format("failed to initialize module {0}", NameOf(*module)); });
        _failedModules.Set(type, module);
        return nullptr;
    }
    CoreLogger::LogDebug(
        kModule, [&] { return Format("successfully initialized module {0}", NameOf(*module)); });
    // Entered in the table before it is started, so that a lookup made from StartModule finds it.
    // The caller receives a module that is already started if the container is.
    _modules.Set(type, module);
    StartOnDemand(*module);
    return module;
}

// The handler may run before this call returns: at once for a module that is initialised or not
// available, and also when the initialiser ends inside its start.
void ModuleContainer::Get(std::type_index type, Handler handler) {
    if (IModule* const* found = _modules.Find(type)) {
        handler(TaskEnding::Done, *found);
        return;
    }
    IModule* const* available = _availableModules.Find(type);
    if (!available) {
        handler(TaskEnding::Cancelled, nullptr);
        return;
    }
    IModule* module = *available;
    // A second request joins the running initialiser instead of making another. It is handed the
    // module whatever the ending, so the handler must judge success by the ending and not by the
    // pointer.
    if (const std::shared_ptr<ITask<>>* running = _modulesInInitState.Find(module)) {
        (*running)->SubscribeDone(
            [handler, module](TaskEnding ending) { handler(ending, module); });
        return;
    }
    const std::shared_ptr<ITask<>> initializer = module->GetInitializer(*this);
    if (!initializer) {
        CoreLogger::LogDebug(kModule, [&] {
            return Format("unable to retrieve initializer for module {0} failed", NameOf(*module));
        });
        _failedModules.Set(type, module);
        _availableModules.Remove(type);
        handler(TaskEnding::Cancelled, nullptr);
        return;
    }
    // Must come before the start: an initialiser that ends at once would otherwise remove its mark
    // first, and setting it afterwards would leave the module marked for good.
    _modulesInInitState.Set(module, initializer);
    StartGuarded(
        *initializer,
        [this, handler, module, type](TaskEnding ending) {
            // The tables are brought up to date before the handler runs, so a handler that calls
            // Get again sees the final state.
            _modulesInInitState.Remove(module);
            _availableModules.Remove(type);
            if (ending == TaskEnding::Done) {
                CoreLogger::LogDebug(kModule, [&] {
                    return Format("successfully initialized module {0}", NameOf(*module));
                });
                _modules.Set(type, module);
                // The handler comes before StartOnDemand, so it receives a module that has not
                // been started yet.
                handler(TaskEnding::Done, module);
                StartOnDemand(*module);
            } else {
                CoreLogger::LogDebug(kModule, [&] {
                    return Format("failed to initialize module {0}", NameOf(*module));
                });
                _failedModules.Set(type, module);
                handler(ending, nullptr);
            }
        },
        [module](const std::string& message) {
            // Only logs; the tables are changed by the ending callback alone.
            CoreLogger::LogError(kModule, [&] {
                return Format("exception while initializing module {0}: {1}", NameOf(*module),
                              message);
            });
        });
}

void ModuleContainer::Start() {
    if (_started) {
        CoreLogger::LogWarning(kModule, "Start called twice!");
        return;
    }
    // Modules() returns a copy, so a StartModule that initialises another module through Get does
    // not disturb this loop.
    for (IModule* module : Modules()) {
        CoreLogger::LogDebug(kModule,
                             [&] { return Format("starting module {0}", NameOf(*module)); });
        // A module that throws is logged and the rest are still started. It stays in the
        // initialised table, so Stop will also stop and terminate it.
        try {
            module->StartModule();
        } catch (const std::exception& e) {
            CoreLogger::LogError(kModule, [&] {
                return Format("failed to initialize module {0}:{1}", NameOf(*module), e.what());
            });
        }
    }
    _started = true;
}

void ModuleContainer::Stop() {
    if (!_started) {
        CoreLogger::LogWarning(kModule, "Stop called before Start!");
        return;
    }
    if (_stopped) {
        CoreLogger::LogWarning(kModule, "Stop called twice!");
        return;
    }
    for (IModule* module : Modules()) {
        CoreLogger::LogDebug(kModule, [&] {
            return Format("stopping and terminating module {0}", NameOf(*module));
        });
        // Each module is stopped and terminated before the next one is touched, so a later module
        // can still be running when an earlier one has ended.
        module->StopModule();
        module->Terminate();
    }
    // Neither flag is cleared here, so the container runs once: a Start after Stop only logs its
    // warning.
    _stopped = true;
}

std::vector<IModule*> ModuleContainer::Modules() const {
    std::vector<IModule*> modules;
    for (const auto& [type, module] : _modules) modules.push_back(module);
    return modules;
}

}  // namespace kernel
