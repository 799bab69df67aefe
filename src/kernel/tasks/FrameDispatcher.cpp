#include "kernel/tasks/FrameDispatcher.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "foundation/log/CoreLogger.h"
#include "foundation/log/LoggerModules.h"
#include "kernel/tasks/ExceptionText.h"

namespace kernel {

using foundation::CoreLogger;
using foundation::LoggerModules;

void FrameDispatcher::Post(std::function<void()> action, int minFrameDelay) {
    // A countdown that starts at 0 or below would never come due and never leave the list.
    _news.push_back({std::move(action), std::max(1, minFrameDelay)});
}

void FrameDispatcher::Send(std::function<void()> action) { action(); }

void FrameDispatcher::OnCreated() { StartRoutine(Loop()); }

void FrameDispatcher::OnDestroyed() {
    CoreLogger::LogDebug(LoggerModules::Tasks,
                         [&] { return "dispatcher " + Owner()->Name() + " going down"; });
}

eng::Routine FrameDispatcher::Loop() {
    CoreLogger::LogDebug(LoggerModules::Tasks,
                         [&] { return "dispatcher " + Owner()->Name() + " starting up!"; });
    for (;;) {
        Pass();
        co_yield eng::NextFrame{};
    }
}

void FrameDispatcher::Pass() {
    for (int taken = 0; !_news.empty() && (actionsPerIteration < 0 || taken < actionsPerIteration);
         ++taken) {
        _post.push_back(std::move(_news.front()));
        _news.pop_front();
    }
    // Actions post to _news only, so _post keeps its size while it is walked.
    for (size_t i = 0; i < _post.size(); ++i) {
        if (_post[i].delay-- != 1) continue;
        try {
            _post[i].action();
        } catch (...) {
            // Native code keeps no stack trace with its exceptions, so that part stays empty.
            CoreLogger::LogError(
                LoggerModules::Tasks,
                "Error in Dispatcher Action: " + CurrentExceptionMessage() + "\n Stack Trace:");
        }
    }
    std::erase_if(_post, [](const Entry& entry) { return entry.delay <= 0; });
}

}  // namespace kernel
