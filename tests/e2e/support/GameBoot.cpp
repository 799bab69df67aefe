#include "GameBoot.h"

#include <exception>

#include "app/Game.h"
#include "contexts/ContextRoot.h"
#include "engine/App.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "game/core/rules/GLDControl.h"
#include "kernel/app/GameApplication.h"
#include "kit/core/QuibRoot.h"
#include "kit/main/QuibMainController.h"
#include "kit/role/QuibRoleControl.h"

namespace e2e {

eng::EngineOptions BootOptions(const std::filesystem::path& content,
                               const std::filesystem::path& data, const std::string& platform) {
    eng::EngineOptions options;
    options.contentPath = content;
    options.dataPath = data;
    options.platform = platform;
    return options;
}

// The instance bound to T in the game context, or null where T is not bound.
template <class T>
T* Bound() {
    try {
        return kit::QuibRoot::GetInstance<T>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool GameReady() {
    if (kernel::GameApplication::InitInProgress()) return false;
    const auto* root = eng::World::Current().FindObjectOfType<kernel::ContextRoot>();
    if (!root || !root->MainContext()) return false;
    const eng::Scene* scene = eng::SceneManager::GetActiveScene();
    if (!scene || scene->Name() != "CoverPage") return false;
    if (!kit::QuibMainController::Instance() || !kit::QuibMainController::TouchEnable())
        return false;
    // A start made of popups alone binds neither the rules engine nor the characters: its title
    // is ready once touch is on.
    const auto* roles = Bound<role::QuibRoleControl>();
    const auto* rules = Bound<game::GLDControl>();
    if (!roles && !rules) return true;
    return rules && roles && roles->CurRole();
}

bool BootGame(std::unique_ptr<eng::test::TestEngine>& engine, const eng::EngineOptions& options,
              int frames, const std::function<void()>& beforeFrame) {
    engine.reset();
    kernel::GameApplication::ResetStatics();
    engine = std::make_unique<eng::test::TestEngine>(options);
    app::StartGame();
    const bool ready = engine->RunUntil(
                           [&beforeFrame] {
                               if (GameReady() || eng::App::QuitRequested()) return true;
                               if (beforeFrame) beforeFrame();
                               return false;
                           },
                           frames) &&
                       !eng::App::QuitRequested();
    // What the title starts on its first frames has begun.
    engine->RunFrames(2);
    return ready;
}

}  // namespace e2e
