// The glimmerfall program replaying input scripts over the shipped content: its exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Program.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TempFolder.h"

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

// The first run as a player gives it, on a fresh data folder: a start press while the loading bar
// fills (ignored), the age gate skipped, a start press, a look picked, the cinematic, the way on
// to the map, which renders the avatar.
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
    EXPECT_TRUE(console.Contains("EnterScene is Map"));
    for (const char* picture : {"poster.png", "profile.png", "avatar.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / "data" / "snapshot" / picture)) << picture;
}

}  // namespace
