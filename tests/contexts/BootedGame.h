#pragma once
// The shipped content in a folder of its own (so a test may change its database or templates),
// booted as every booted test boots it (e2e/support/GameBoot.h).
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "contexts/ContextRoot.h"
#include "e2e/support/GameBoot.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "kernel/app/GameApplication.h"

namespace contextstest {

class BootedGame {
public:
    BootedGame() { content.Mirror(GLIMMER_CONTENT_DIR); }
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

    // Boots with this data folder (one per test unless given) until the game is ready
    // (e2e::BootGame, whose frames and hook these are); whether it came up.
    bool Boot(const std::filesystem::path& data = {}, int frames = 600,
              const std::function<void()>& beforeFrame = {}) {
        return e2e::BootGame(engine, e2e::BootOptions(content.Path(), data, platform), frames,
                             beforeFrame);
    }
    // The device the game boots as.
    std::string platform = "LinuxPlayer";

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
    std::unique_ptr<eng::test::TestEngine> engine;
};

}  // namespace contextstest
