#pragma once
// A kernel started at once in virtual time, with a context root module that makes the main
// context and the "GameRoot" object holding the game context, bound the way the views need
// them. The console is captured.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "engine/Logger.h"
#include "engine/SceneObject.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "foundation/test/LogCapture.h"
#include "kernel/app/GameApplication.h"
#include "kernel/modules/IContextRoot.h"
#include "kernel/modules/Module.h"
#include "platform/ioc/Context.h"

namespace presentation::test {

// Holds the game context on the "GameRoot" object.
class TestGameRoot : public eng::Behaviour {
public:
    std::unique_ptr<ioc::Context> context;
};

class TestContextRoot : public kernel::Module, public kernel::IContextRoot {
public:
    TestContextRoot() { loadingStage = 1; }
    // Builds both contexts, as the start of the real context root does.
    void StartModule() override;
    ioc::Context* MainContext() const override { return main_.get(); }
    ioc::Context* GameContext() const override {
        return gameRoot_ ? gameRoot_->context.get() : nullptr;
    }
    TestGameRoot* GameRoot() const { return gameRoot_.Get(); }

protected:
    eng::Routine ModuleInitializer() override { co_return; }

private:
    std::unique_ptr<ioc::Context> main_;
    eng::Ref<TestGameRoot> gameRoot_;
};

class PresentationFixture : public ::testing::Test {
protected:
    // With `withKernel` false no kernel exists until StartKernel.
    explicit PresentationFixture(bool withKernel = true, std::filesystem::path content = {});
    ~PresentationFixture() override;
    // The kernel object, with `addServices` adding service components before the kernel starts.
    void StartKernel(const std::function<void(eng::SceneObject&)>& addServices = {});

    ioc::Context& Main() { return *contextRoot->MainContext(); }
    ioc::Context& Game() { return *contextRoot->GameContext(); }

    eng::test::ConsoleCapture console;
    foundation::test::LoggerSandbox sandbox;
    eng::test::TestEngine engine;
    kernel::GameApplication* kernel = nullptr;
    TestContextRoot* contextRoot = nullptr;
};

}  // namespace presentation::test
