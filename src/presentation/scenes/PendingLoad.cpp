/*
 * Settles how a new scene load treats one already pending: LoadsSameScene tells the caller to give
 * up a duplicate request, and WaitFor holds the caller's routine until a different load has ended.
 */
#include "presentation/scenes/PendingLoad.h"

#include "foundation/log/CoreLogger.h"
#include "foundation/text/Format.h"
#include "kernel/tasks/TaskFactory.h"

namespace presentation::pending_load {

using foundation::CoreLogger;
using foundation::Format;

namespace {
constexpr const char* kModule = "SceneManager";
}

bool LoadsSameScene(const std::shared_ptr<ISceneLoaderTask>& pending, const std::string& sceneName,
                    const std::string& taskName) {
    if (!pending || pending->SceneName() != sceneName) return false;
    CoreLogger::LogNotice(kModule, [&] {
        return Format("{0}: pending request for the same scene ({1}); ending operation", taskName,
                      sceneName);
    });
    return true;
}

// Both parameters are taken by value because the routine's frame must keep them alive over the
// wait; references could dangle by the time the last log line runs.
eng::Routine WaitFor(std::shared_ptr<ISceneLoaderTask> pending, std::string taskName) {
    if (!pending) co_return;
    CoreLogger::LogNotice(kModule, [&] {
        return Format("{0}: waiting on loader {1}...", taskName, pending->Name());
    });
    co_yield kernel::TaskFactory::Application().Wait(pending);
    CoreLogger::LogNotice(kModule, [&] {
        return Format("{0}: waiting on loader {1} done!", taskName, pending->Name());
    });
}

}  // namespace presentation::pending_load
