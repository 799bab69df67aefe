#pragma once
// A virtual-time engine with a task factory to host the kernel pieces under test, the logger
// open for every line and captured, and the kernel's statics reset around each test.
#include <gtest/gtest.h>

#include <memory>

#include "engine/SceneObject.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "foundation/log/CoreLogger.h"
#include "foundation/test/LogCapture.h"
#include "kernel/app/GameApplication.h"
#include "kernel/tasks/TaskFactory.h"

namespace kernel::test {

class KernelFixture : public ::testing::Test {
protected:
    explicit KernelFixture(std::filesystem::path content = {}) : engine(std::move(content)) {
        foundation::CoreLogger::SetEnabled(true);
        foundation::CoreLogger::SetThreshold(0);
        for (const std::string& module : foundation::CoreLogger::Modules()) {
            foundation::CoreLogger::SetThreshold(std::string_view(module), 0);
        }
        GameApplication::ResetStatics();
        eng::SceneObject* hostObject = eng::SceneObject::Create("host");
        hostObject->DontDestroyOnLoad();  // tests may load scenes
        host = hostObject->AddComponent<TaskFactory>();
    }
    ~KernelFixture() override { GameApplication::ResetStatics(); }

    foundation::test::LoggerSandbox sandbox;
    eng::test::ConsoleCapture console;
    foundation::test::LogCapture log;
    eng::test::TestEngine engine;
    TaskFactory* host = nullptr;
};

}  // namespace kernel::test
