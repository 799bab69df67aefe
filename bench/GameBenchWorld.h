#pragma once
// The world a game benchmark runs in: the game's types, a test engine over the shipped content, a
// copy of the shipped database, and a context with the view services and the rules' state model
// under a root object, so that the objects created beneath it are injected from there.
#include <memory>
#include <optional>

#include "BenchWorld.h"
#include "engine/Console.h"
#include "engine/SceneObject.h"
#include "engine/test/TestEngine.h"
#include "game/RegisterGame.h"
#include "game/core/rules/GLDStateModel.h"
#include "platform/ioc/Context.h"

namespace bench {

class GameWorld {
public:
    explicit GameWorld(const char* folderName) : database_(folderName) {
        RegisterOnce(game::RegisterGame);
        eng::Console::SetStderrEnabled(false);
        engine_ = std::make_unique<eng::test::TestEngine>(GLIMMER_CONTENT_DIR);
        context_.emplace();
        BindViewServices(Injection(), database_.db.get());
        Injection().Bind<game::GLDStateModel>().ToSingleton();
        root_ = eng::SceneObject::Create("Game");
        root_->AddComponent<ContextHolder>()->context = &*context_;
    }
    ~GameWorld() {
        engine_->Shutdown();
        context_.reset();
    }
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    ioc::InjectionBinder& Injection() { return context_->Injection(); }
    eng::SceneObject* Root() const { return root_; }
    eng::test::TestEngine& Engine() { return *engine_; }

private:
    ShippedDatabase database_;
    std::unique_ptr<eng::test::TestEngine> engine_;
    std::optional<ioc::Context> context_;
    eng::SceneObject* root_ = nullptr;
};

}  // namespace bench
