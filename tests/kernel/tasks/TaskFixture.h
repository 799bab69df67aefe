#pragma once
// What the task tests share: an engine in virtual time (1/30 s a frame), the logger with Info and
// Debug lines on and captured, a task factory on an object named "host", and small routines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "foundation/log/CoreLogger.h"
#include "foundation/test/LogCapture.h"
#include "kernel/tasks/TaskFactory.h"

namespace tasktest {

class TaskTest : public ::testing::Test {
protected:
    TaskTest() {
        foundation::CoreLogger::SetEnabled(true);
        factory = eng::SceneObject::Create("host")->AddComponent<kernel::TaskFactory>();
    }

    // Lines of the given severity, as "module:message".
    std::vector<std::string> Lines(int severity) const {
        std::vector<std::string> found;
        for (const auto& line : log.Lines()) {
            if (line.severity == severity) found.push_back(line.module + ":" + line.message);
        }
        return found;
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> found;
        for (const auto& line : log.Lines()) found.push_back(line.message);
        return found;
    }

    eng::test::TestEngine engine;
    eng::test::ConsoleCapture console;
    foundation::test::LoggerSandbox sandbox;
    foundation::test::LogCapture log;
    kernel::TaskFactory* factory = nullptr;
};

// Records each ending a task raises, with the frame it came in.
struct Endings {
    std::vector<kernel::TaskEnding> seen;
    std::vector<int> frames;
    kernel::ITask<>::ResultHandler Handler() {
        return [this](kernel::TaskEnding ending) {
            seen.push_back(ending);
            frames.push_back(eng::Time::FrameCount());
        };
    }
};

// Yields `yields` times (one frame each), counting its steps; -1 yields for ever.
inline eng::Routine Frames(int yields, std::shared_ptr<int> steps) {
    for (int i = 0; yields < 0 || i < yields; ++i) {
        ++*steps;
        co_yield eng::NextFrame{};
    }
    ++*steps;
}

inline kernel::RoutineMaker FramesMaker(int yields,
                                        std::shared_ptr<int> steps = std::make_shared<int>(0)) {
    return [yields, steps] { return Frames(yields, steps); };
}

// Hands over `wait` in its first step, then ends.
inline eng::Routine WaitOnce(eng::WaitValue wait) { co_yield std::move(wait); }

}  // namespace tasktest
