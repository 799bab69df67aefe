// The glimmerfall program replaying input scripts over the shipped content: its exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/Program.h"
#include "e2e/support/PlayerDatabase.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TempFolder.h"
#include "game/core/rules/GLDTypes.h"

namespace {

using namespace std::literals;

TEST(ProgramScript, TheExitStatusSaysWhetherTheScriptRanThrough) {
    struct Case {
        const char* what;
        std::string_view script;  // null: no file
        int status;
    };
    const Case cases[] = {
        {"a script that runs and quits", R"({"events": [{"frame": 1, "type": "back"},
            {"frame": 3, "type": "quit"}]})",
         0},
        {"bad JSON", R"({"events": [{"frame": 1)", 2},
        {"an unknown event", R"({"events": [{"frame": 1, "type": "shake"}]})", 2},
        {"no such file", {}, 2},
        {"a NUL byte after a script that quits",
         R"({"events": [{"frame": 3, "type": "quit"}]})"
         "\0"sv,
         2},
        {"a tap at a missing object", R"({"events": [{"frame": 4, "type": "tap",
            "path": "NoSuchCanvas/NoSuchButton"}]})",
         1},
        {"a step whose object never comes", R"({"events": [{"step": "press nothing",
            "when": "NoSuchCanvas/NoSuchButton", "type": "tap", "timeout": 5}]})",
         1},
        {"a stroke of one point", R"({"events": [{"when": "CoverPageCanvas", "type": "stroke",
            "points": [[1, 2]]}]})",
         2},
        {"an entry stamped twice", R"({"events": [{"frame": 1, "when": "CoverPageCanvas",
            "type": "wait"}]})",
         2},
    };
    for (const Case& c : cases) {
        eng::test::ConsoleCapture console;
        const eng::test::TempFolder folder("glimmer-script");
        const std::filesystem::path file = folder / "script.json";
        if (c.script.data()) std::ofstream(file, std::ios::binary) << c.script;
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

// The last line a text ends with.
std::string LastLine(const std::string& text) {
    const size_t end = text.find_last_not_of('\n');
    if (end == std::string::npos) return {};
    const size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// A game that cannot start ends at once with a failure status, and its last line says why.
TEST(ProgramScript, AGameThatCannotStartFailsAndSaysWhyLast) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        bool shippedDatabase;
        bool databaseFolderTaken;  // a file where the database's folder goes: it cannot be made
        const char* why;
    };
    const Case cases[] = {
        {"no game.db in the content", false, false, "DownloadDefaultDB() - not supported"},
        {"no room for the database", true, true, "GameDB.InitDB - "},
    };
    for (const Case& c : cases) {
        eng::test::ConsoleCapture console;
        const eng::test::TempFolder folder("glimmer-no-start");
        fs::copy(GLIMMER_CONTENT_DIR, folder / "content", fs::copy_options::recursive);
        if (!c.shippedDatabase) fs::remove(folder / "content/StreamingAssets/DB/game.db");
        fs::create_directories(folder / "data");
        if (c.databaseFolderTaken) std::ofstream(folder / "data/DB") << "taken";
        const std::vector<std::string> args{"--content", (folder / "content").string(),
                                            "--data",    (folder / "data").string(),
                                            "--frames",  "300"};
        testing::internal::CaptureStderr();
        const int status = app::RunProgram(args);
        const std::string last = LastLine(testing::internal::GetCapturedStderr());
        EXPECT_EQ(status, 1) << c.what;
        EXPECT_EQ(last.rfind("glimmerfall: failed to start the application", 0), 0)
            << c.what << ": " << last;
        EXPECT_NE(last.find(c.why), std::string::npos) << c.what << ": " << last;
    }
}

// A script played by the program over the shipped content and a data folder.
int PlayFile(const std::filesystem::path& data, const std::filesystem::path& script) {
    const std::vector<std::string> args{"--content",   GLIMMER_CONTENT_DIR, "--data",
                                        data.string(), "--script",          script.string()};
    return app::RunProgram(args);
}

// A script of tests/e2e/scripts.
int PlayScript(const std::filesystem::path& data, const char* script) {
    return PlayFile(
        data, std::filesystem::path(GLIMMER_CONTENT_DIR) / "../tests/e2e/session/scripts" / script);
}

// The rules record's first-time step flags, as the data folder keeps them.
int SavedStepFlags(const std::filesystem::path& dataFolder) {
    const auto record =
        nlohmann::json::parse(e2e::SavedState(dataFolder, "gameGLDState"), nullptr, false);
    return record.is_object() ? record.value("/StatisticsStateData/FlagTypes"_json_pointer, 0) : 0;
}

// The first run as a player gives it, on a fresh data folder: a start press while the loading bar
// fills (ignored), the age gate skipped, a start press, a look picked, the two shapes of the
// guided move traced, the cinematic, the way on to the map, which renders the avatar; both
// first-run steps are saved. The shipped session's first script does the same by steps that wait
// for what they touch, and pictures the title, the dance and the map.
TEST(ProgramScript, TheFirstRunScriptRunsThroughToTheMap) {
    const std::filesystem::path content(GLIMMER_CONTENT_DIR);
    struct Case {
        const char* what;
        std::filesystem::path script;
        std::vector<const char*> captures;
    };
    const Case cases[] = {
        {"frame-stamped", content / "../tests/e2e/session/scripts/first_run.json", {}},
        {"by steps", content / "scripts/01-first-run.json", {"title.png", "dance.png", "map.png"}},
    };
    for (const Case& c : cases) {
        eng::test::ConsoleCapture console;
        const eng::test::TempFolder folder("glimmer-first-run");
        EXPECT_EQ(PlayFile(folder / "data", c.script), 0) << c.what;
        EXPECT_TRUE(console.Contains("当前人物名字是：")) << c.what;
        EXPECT_EQ(console.Count("gesture judge : performance"), 2) << c.what;
        EXPECT_TRUE(console.Contains("complete")) << c.what;
        EXPECT_TRUE(console.Contains("EnterScene is Map")) << c.what;
        const int steps = SavedStepFlags(folder / "data");
        for (game::GLDFTUEStepId step :
             {game::GLDFTUEStepId::RoleSelect, game::GLDFTUEStepId::Intro})
            EXPECT_NE(steps & static_cast<int>(step), 0) << c.what << " " << static_cast<int>(step);
        for (const char* picture : {"poster.png", "profile.png", "avatar.png"}) {
            EXPECT_TRUE(std::filesystem::exists(folder / "data" / "snapshot" / picture))
                << c.what << " " << picture;
        }
        for (const char* picture : c.captures) {
            EXPECT_TRUE(std::filesystem::exists(folder / "data" / "captures" / picture))
                << c.what << " " << picture;
        }
    }
}

// The next start after the first run: the map prompts the dress-up figure, a tap on the contest
// figure meanwhile does nothing, and one on the dress-up figure enters the dress-up.
TEST(ProgramScript, AfterTheFirstRunOnlyThePromptedDressupFigureEnters) {
    const eng::test::TempFolder folder("glimmer-map-first-prompt");
    ASSERT_EQ(PlayScript(folder / "data", "first_run.json"), 0);
    eng::test::ConsoleCapture console;
    EXPECT_EQ(PlayScript(folder / "data", "map_first_prompt.json"), 0);
    EXPECT_TRUE(console.Contains("EnterScene is Dressup"));
    EXPECT_FALSE(console.Contains("EnterScene is Contest"));
    for (const std::string& error : console.Texts(eng::LogKind::Error))
        EXPECT_EQ(error.find("Transition"), std::string::npos) << error;
}

}  // namespace

// A role record that no longer reads, at the start after the first run: the row is kept aside,
// the rules state starts again with it, and the player is taken through the first run once more,
// the age gate aside, which an install shows once; the look she picks is saved over a record that
// reads again.
TEST(ProgramScript, AnUnreadableRoleRecordTakesThePlayerThroughTheFirstRunAgain) {
    const eng::test::TempFolder folder("glimmer-role-aside");
    const std::filesystem::path data = folder / "data";
    ASSERT_EQ(PlayScript(data, "first_run.json"), 0);
    e2e::ExecSql(data,
                 "UPDATE state SET state_data = '{\"rankData\": [' WHERE state_id = "
                 "'GameRoleData'");

    const std::filesystem::path script = folder / "again.json";
    std::ofstream(script) << R"({"events": [
        {"step": "the title has loaded", "frame": 200, "type": "wait"},
        {"step": "start", "when": "CoverPageCanvas/Buttons/StartButton", "type": "tap"},
        {"step": "pick a look again", "when": "Character3", "type": "tap"},
        {"step": "the opening dance", "when": "IntroCanvas/Finger", "type": "wait"},
        {"frame": 1, "type": "quit"}]})";
    eng::test::ConsoleCapture console;
    EXPECT_EQ(PlayFile(data, script), 0);
    EXPECT_EQ(console.Count("Error in GameRoleModule.Load: - the stored row is set aside"), 1);

    int kept = 0;
    e2e::ExecSql(data,
                 "SELECT COUNT(*) FROM state_aside WHERE state_aside_state_id = 'GameRoleData' "
                 "AND state_aside_data = '{\"rankData\": ['",
                 &kept);
    EXPECT_EQ(kept, 1);
    e2e::ExecSql(data,
                 "SELECT COUNT(*) FROM state_aside WHERE state_aside_state_id = 'gameGLDState'",
                 &kept);
    EXPECT_EQ(kept, 1) << "the rules state starts again with the role record";
    EXPECT_TRUE(
        nlohmann::json::parse(e2e::SavedState(data, "GameRoleData"), nullptr, false).is_object());
    EXPECT_EQ(SavedStepFlags(data) & static_cast<int>(game::GLDFTUEStepId::RoleSelect),
              static_cast<int>(game::GLDFTUEStepId::RoleSelect));
}
