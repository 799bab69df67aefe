// The glimmerfall program replaying input scripts over the shipped content: its exit status.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Program.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TempFolder.h"
#include "game/core/rules/GLDTypes.h"

namespace {

TEST(ProgramScript, TheExitStatusSaysWhetherTheScriptRanThrough) {
    struct Case {
        const char* what;
        const char* script;  // null: no file
        int status;
    };
    const Case cases[] = {
        {"a script that runs and quits", R"({"events": [{"frame": 1, "type": "back"},
            {"frame": 3, "type": "quit"}]})",
         0},
        {"bad JSON", R"({"events": [{"frame": 1)", 2},
        {"an unknown event", R"({"events": [{"frame": 1, "type": "shake"}]})", 2},
        {"no such file", nullptr, 2},
        {"a tap at a missing object", R"({"events": [{"frame": 4, "type": "tap",
            "path": "NoSuchCanvas/NoSuchButton"}]})",
         1},
    };
    for (const Case& c : cases) {
        eng::test::ConsoleCapture console;
        const eng::test::TempFolder folder("glimmer-script");
        const std::filesystem::path file = folder / "script.json";
        if (c.script) std::ofstream(file) << c.script;
        const std::vector<std::string> args{"--content", GLIMMER_CONTENT_DIR,
                                            "--data",    (folder / "data").string(),
                                            "--script",  file.string()};
        EXPECT_EQ(app::RunProgram(args), c.status) << c.what;
        // A refused script runs no frame: the game never made its data folder's files.
        if (c.status == 2) {
            EXPECT_FALSE(std::filesystem::exists(folder / "data")) << c.what;
        }
    }
}

// The rules record's first-time step flags, as the data folder keeps them.
int SavedStepFlags(const std::filesystem::path& database) {
    sqlite3* db = nullptr;
    std::string text;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* row = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT state_data FROM state WHERE state_id = 'gameGLDState'",
                               -1, &row, nullptr) == SQLITE_OK &&
            sqlite3_step(row) == SQLITE_ROW)
            text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        sqlite3_finalize(row);
    }
    sqlite3_close(db);
    const auto record = nlohmann::json::parse(text, nullptr, false);
    return record.is_object() ? record.value("/StatisticsStateData/FlagTypes"_json_pointer, 0) : 0;
}

// The first run as a player gives it, on a fresh data folder: a start press while the loading bar
// fills (ignored), the age gate skipped, a start press, a look picked, the two shapes of the
// guided move traced, the cinematic, the way on to the map, which renders the avatar; both
// first-run steps are saved.
TEST(ProgramScript, TheFirstRunScriptRunsThroughToTheMap) {
    eng::test::ConsoleCapture console;
    const eng::test::TempFolder folder("glimmer-first-run");
    const std::vector<std::string> args{
        "--content",
        GLIMMER_CONTENT_DIR,
        "--data",
        (folder / "data").string(),
        "--script",
        (std::filesystem::path(GLIMMER_CONTENT_DIR) / "../tests/e2e/scripts/first_run.json")
            .string()};
    EXPECT_EQ(app::RunProgram(args), 0);
    EXPECT_TRUE(console.Contains("当前人物名字是："));
    EXPECT_EQ(console.Count("gesture judge : performance"), 2);
    EXPECT_TRUE(console.Contains("complete"));
    EXPECT_TRUE(console.Contains("EnterScene is Map"));
    const int steps = SavedStepFlags(folder / "data" / "DB" / "game.db");
    for (game::GLDFTUEStepId step : {game::GLDFTUEStepId::RoleSelect, game::GLDFTUEStepId::Intro})
        EXPECT_NE(steps & static_cast<int>(step), 0) << static_cast<int>(step);
    for (const char* picture : {"poster.png", "profile.png", "avatar.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / "data" / "snapshot" / picture)) << picture;
}

}  // namespace
