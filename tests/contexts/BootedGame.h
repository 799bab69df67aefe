#pragma once
// The shipped content in a folder of its own (so a test may change its database or templates),
// booted until the main context's start sequence has run.
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/Game.h"
#include "contexts/ContextRoot.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "kernel/app/GameApplication.h"

namespace contextstest {

class BootedGame {
public:
    BootedGame() {
        std::filesystem::copy(GLIMMER_CONTENT_DIR, content.Path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }
    ~BootedGame() { Stop(); }

    // Runs SQL on the packed database before the boot copies it.
    void PackedSql(const std::string& sql) const {
        sqlite3* db = nullptr;
        sqlite3_open((content.Path() / "StreamingAssets/DB/game.db").c_str(), &db);
        char* error = nullptr;
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        EXPECT_EQ(error, nullptr) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }
    void Write(const std::string& relative, const std::string& text) const {
        content.Write(relative, text);
    }

    // Boots with this data folder (one per test unless given) and runs until the kernel's wait
    // has ended, or the frames run out.
    void Boot(const std::filesystem::path& data = {}) {
        Stop();
        kernel::GameApplication::ResetStatics();
        eng::EngineOptions options;
        options.contentPath = content.Path();
        options.dataPath = data;
        if (!platform.empty()) options.platform = platform;
        engine.emplace(options);
        app::StartGame();
        engine->RunUntil(
            [] {
                return !kernel::GameApplication::InitInProgress() && Root() &&
                       Root()->MainContext();
            },
            60);
        engine->RunFrames(2);
    }
    // The device the game boots as; empty for the engine's default.
    std::string platform;

    void Stop() {
        engine.reset();
        kernel::GameApplication::ResetStatics();
    }

    static kernel::ContextRoot* Root() {
        return eng::World::Current().FindObjectOfType<kernel::ContextRoot>();
    }
    static ioc::InjectionBinder& Main() { return Root()->MainContext()->Injection(); }
    static ioc::InjectionBinder& Game() { return Root()->GameContext()->Injection(); }

    eng::test::TestContent content;
    std::optional<eng::test::TestEngine> engine;
};

}  // namespace contextstest
