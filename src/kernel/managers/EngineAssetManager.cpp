/*
 * Finds assets packed with the application and hands them out directly, as a loader task, or as a
 * map of several. LoadResource does the lookup at once and leaves only the task's start to the
 * next frame, through a routine on the owner. LoadResources passes LoadResource to
 * CollectResources, which starts the loaders itself and gathers their results by name.
 * Initialising, caching and remote values have no work here, so their routines do next to nothing.
 */
#include "kernel/managers/EngineAssetManager.h"

#include "engine/Resources.h"
#include "engine/Time.h"
#include "foundation/log/CoreLogger.h"
#include "foundation/log/LoggerModules.h"
#include "foundation/text/Format.h"
#include "kernel/managers/ProbeResource.h"
#include "kernel/services/IServiceResolver.h"
#include "kernel/services/null/NullService.h"
#include "kernel/tasks/RoutineTask.h"

namespace kernel {

using foundation::CoreLogger;
using foundation::Format;

// The name is built from `resource` before the move empties it: members initialise in declaration
// order, and _name is declared ahead of _resource.
EngineAssetManager::ResourceLoader::ResourceLoader(std::shared_ptr<eng::Asset> resource)
    : _name(Format("ResourceLoader:{0}", resource ? resource->Name() : std::string())),
      _startTime(eng::Time::GameTime()),
      _resource(std::move(resource)) {}

// Runs the whole task inside the call, so the time-out has no effect. Handlers still see the state
// Started, because Done is set only after both events have been raised.
ITask<>& EngineAssetManager::ResourceLoader::Start(ResultHandler handler, float) {
    _taskState = TaskState::Started;
    done_.Subscribe(std::move(handler));
    // A loader made from a resource looks nothing up: the lookup that made it reported a miss.
    if (!_asset.empty()) {
        // Done before the end is raised, so that a done handler can already read Result().
        _resource = ProbeResource(_asset, &eng::IsAssetOf<eng::Asset>);
        if (!_resource) {
            CoreLogger::LogWarning("EngineResourceManager", [&] {
                return Format("resource {0} not found in project!", _asset);
            });
        }
    }
    _startTime = eng::Time::GameTime();
    done_.Raise(TaskEnding::Done);
    // A missing resource also ends Done; its listeners can tell it by a null Result() and by this
    // event staying silent.
    if (_resource) resultSet_.Raise(_resource);
    _taskState = TaskState::Done;
    return *this;
}

ITask<>& EngineAssetManager::ResourceLoader::Start(float timeout) {
    return Start([](TaskEnding) {}, timeout);
}

void EngineAssetManager::ResourceLoader::Cancel() {
    CoreLogger::LogWarning(foundation::LoggerModules::SceneManager, [&] {
        return Format("resource loader {0} received Cancel, which is not supported!", _name);
    });
}

// The handler is only subscribed: nothing is raised by this call, so it waits for the end of a
// Start.
void EngineAssetManager::ResourceLoader::Cancel(ResultHandler handler) {
    done_.Subscribe(std::move(handler));
    Cancel();
}

std::shared_ptr<ITask<>> EngineAssetManager::GetInitializer(IServiceResolver& resolver) {
    return resolver.TaskFactory().FromEnumerableAction(&NullService::Init);
}

// With cascading, the framework folders are asked first. An asset found there that fails the test
// counts as not found, and the plain path is tried next.
std::shared_ptr<eng::Asset> EngineAssetManager::GetResource(const std::string& name,
                                                            bool isCascading, eng::AssetTest test) {
    std::shared_ptr<eng::Asset> found;
    if (isCascading) {
        found = frameworkLookup_(name);
        if (found && !test(*found)) found.reset();
    }
    // Probed as any asset, so that a wrong type can be told from a missing file: both give null,
    // but only the missing file logs the warning.
    if (!found) found = ProbeResource(name, &eng::IsAssetOf<eng::Asset>);
    if (!found) {
        CoreLogger::LogWarning("EngineResourceManager", [&] {
            return Format("resource {0} not found in framework paths!", name);
        });
        return nullptr;
    }
    return test(*found) ? found : nullptr;
}

// Holds the loader by value, which keeps it alive over the frame. The wait gives the caller of
// LoadResource time to subscribe before the end is raised.
eng::Routine EngineAssetManager::StartLater(std::shared_ptr<ResourceLoader> loader) {
    co_yield eng::NextFrame{};
    loader->Start(kNoTimeout);
}

std::shared_ptr<ITask<std::shared_ptr<eng::Asset>>> EngineAssetManager::LoadResource(
    const std::string& name) {
    auto loader =
        std::make_shared<ResourceLoader>(GetResource(name, false, &eng::IsAssetOf<eng::Asset>));
    _owner->StartRoutine([loader] { return StartLater(loader); });
    return loader;
}

void EngineAssetManager::LoadResources(const std::vector<std::string>& names,
                                       std::function<void(const ResourceMap&)> handler) {
    CollectResources(
        names, [this](const std::string& name) { return LoadResource(name); }, std::move(handler));
}

void EngineAssetManager::CollectResources(const std::vector<std::string>& names, const Loader& load,
                                          std::function<void(const ResourceMap&)> handler) {
    auto results = std::make_shared<ResourceMap>(std::shared_ptr<eng::Asset>());
    // Set to the full count before any task starts, since a task may end inside Start: counting up
    // in the loop would reach zero again after the first. Names a, a, b make three tasks and one
    // handler call.
    auto pending = std::make_shared<int>(static_cast<int>(names.size()));
    if (names.empty()) {
        handler(*results);
        return;
    }
    for (const std::string& name : names) {
        auto task = load(name);
        // The task keeps this handler, so a strong pointer captured in it would form a cycle and
        // the task would never be freed.
        std::weak_ptr<ITask<std::shared_ptr<eng::Asset>>> weak = task;
        // A loader from LoadResource is started here and once more a frame later by StartLater;
        // the flag keeps the second end from being counted.
        auto reported = std::make_shared<bool>(false);
        task->Start(
            [weak, name, results, pending, handler, reported](TaskEnding ending) {
                if (*reported) return;
                *reported = true;
                auto loader = weak.lock();
                if (ending == TaskEnding::Done && loader) results->SetItem(name, loader->Result());
                if (--*pending == 0) handler(*results);
            },
            kNoTimeout);
    }
}

eng::Routine EngineAssetManager::LoadValue(std::string url, ValueHandler handler) {
    (void)url;
    if (handler) handler(nullptr);
    // With no co_yield in the body, this co_return is what makes the function a routine.
    co_return;
}

const RoutineMaker& EngineAssetManager::NullAction() {
    static const RoutineMaker action = &NullService::Init;
    return action;
}

}  // namespace kernel
