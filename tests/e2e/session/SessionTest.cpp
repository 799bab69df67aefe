// Whole play sessions: the content's scripts played in name order over one fresh data folder, as
// the glimmerfall program plays them, on the desktop, as an Android device against the stand-in
// native side, and with the model sync on against the stand-in game server. Two sessions leave the
// same data, whether they run in one process or as programs of their own, and the pictures they
// write are drawn scenes, not flat fills.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/Game.h"
#include "e2e/support/PlayedSession.h"
#include "e2e/support/PlayerDatabase.h"
#include "e2e/support/SessionDigest.h"
#include "e2e/support/SessionRun.h"
#include "engine/gfx/PictureCodec.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TempFolder.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "kernel/app/GameApplication.h"
#include "support/StandInGameServer.h"

namespace e2e {
namespace {

std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += "\n  " + part;
    return text;
}

// The data folder's pictures, relative to it.
std::vector<std::filesystem::path> Pictures(const std::filesystem::path& data) {
    std::vector<std::filesystem::path> pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".png" || extension == ".jpg"))
            pictures.push_back(entry.path().lexically_relative(data));
    }
    return pictures;
}

// How many different colours a picture file holds; 0 when it does not decode.
std::size_t Colours(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    const auto pixels = eng::picture::Decode(bytes, &error);
    if (!pixels) return 0;
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < pixels->rgba.size(); i += 4) {
        colours.insert(static_cast<std::uint32_t>(pixels->rgba[i]) << 24 |
                       static_cast<std::uint32_t>(pixels->rgba[i + 1]) << 16 |
                       static_cast<std::uint32_t>(pixels->rgba[i + 2]) << 8 | pixels->rgba[i + 3]);
    }
    return colours.size();
}

// A flat fill, a cleared target or a camera that sees nothing holds one colour; the renderer draws
// the gymnast's parts and the scene's pieces in colours of their own over it.
constexpr std::size_t kDrawnScene = 3;

TEST(Session, PlaysThroughOnTheDesktopAndDrawsTheSceneInItsPictures) {
    const PlayedSession& session = DesktopSession();
    ASSERT_EQ(session.failure, "");
    const std::vector<std::filesystem::path> pictures = Pictures(session.data);
    ASSERT_FALSE(pictures.empty());
    for (const std::filesystem::path& picture : pictures)
        EXPECT_GE(Colours(session.data / picture), kDrawnScene) << picture;
}

TEST(Session, PlaysThroughAsAnAndroidDevice) {
    eng::test::ConsoleCapture console;
    const eng::test::TempFolder folder("glimmer-session-android");
    SessionPlay play;
    play.extraArgs = {"--platform", "android"};
    ASSERT_EQ(PlaySession(folder / "data", play), "");
    // The plug-in layer found the native side, and the SDK it started answered ready.
    EXPECT_TRUE(console.Contains("QxPCore::AndroidImpl::Setup"));
    EXPECT_TRUE(console.Contains("YOXA is Ready"));
}

// The shipped content with the model sync on, against a game server at `url`.
void WriteSyncingContent(const eng::test::TestContent& content, const std::string& url) {
    content.Mirror(GLIMMER_CONTENT_DIR);
    content.Write("Resources/Framework/Config/connection.json",
                  R"({"server": ")" + url + R"(", "clientVersion": "1.0.0",
                      "clientConfigVersion": "1", "syncEnabled": true, "syncLoopLength": 5,
                      "syncType": "Continuous"})");
}

// Every saved state of a database file: its id to its sync status and record.
struct SavedStates {
    std::map<std::string, int> sync;
    std::map<std::string, nlohmann::json> data;
};
SavedStates ReadStates(const std::filesystem::path& file) {
    SavedStates states;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* rows = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT state_id, state_sync, state_data FROM state", -1, &rows,
                               nullptr) == SQLITE_OK) {
            while (sqlite3_step(rows) == SQLITE_ROW) {
                const std::string id = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
                states.sync[id] = sqlite3_column_int(rows, 1);
                const auto* text = sqlite3_column_text(rows, 2);
                states.data[id] = nlohmann::json::parse(
                    text ? reinterpret_cast<const char*>(text) : "", nullptr, false);
            }
        }
        sqlite3_finalize(rows);
    }
    sqlite3_close(db);
    return states;
}

// The states as the server holds them: the last copy of each in an upload it answered.
std::map<std::string, nlohmann::json> ServerStates(const testsupport::StandInGameServer& server,
                                                   int failEvery) {
    std::map<std::string, nlohmann::json> states;
    const std::vector<testsupport::LoggedRequest> requests = server.Requests();
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const bool failed = failEvery > 0 && (i + 1) % static_cast<std::size_t>(failEvery) == 0;
        const auto& request = requests[i];
        if (failed || request.method != "POST" || !request.path.starts_with("/players/") ||
            request.path.find('/', 9) != std::string::npos || request.path == "/players/login")
            continue;
        const auto body = nlohmann::json::parse(request.body, nullptr, false);
        if (!body.is_object() || !body.contains("playerData")) continue;
        for (const auto& [id, state] : body["playerData"].items()) states[id] = state;
    }
    return states;
}

TEST(Session, WithSyncEverySavedChangeReachesTheServerThoughEverySecondAnswerFails) {
    const eng::test::ConsoleCapture quiet;
    constexpr int kFailEvery = 2;
    testsupport::StandInGameServer server;
    server.FailEvery(kFailEvery, testsupport::Answer(500, R"({"error": "busy"})"));
    eng::test::TestContent content;
    WriteSyncingContent(content, server.BaseUrl());
    const eng::test::TempFolder folder("glimmer-session-sync");
    SessionPlay play;
    play.content = content.Path();
    ASSERT_EQ(PlaySession(folder / "data", play), "");

    // The session's last saves, made as it quit, go up at the next start.
    const SavedStates shipped = ReadStates(content.Path() / "StreamingAssets/DB/game.db");
    kernel::GameApplication::ResetStatics();
    eng::EngineOptions options;
    options.contentPath = content.Path();
    options.dataPath = folder / "data";
    options.settleWeb = true;  // as the program runs: every answer comes at the frame after its ask
    eng::test::TestEngine engine(options);
    app::StartGame();
    SavedStates saved;
    const bool allUp = engine.RunUntil(
        [&] {
            saved = ReadStates(PlayerDatabase(folder / "data"));
            for (const auto& [id, sync] : saved.sync)
                if (sync != 0) return false;
            return true;
        },
        20000);
    EXPECT_TRUE(allUp);
    const std::map<std::string, nlohmann::json> onServer = ServerStates(server, kFailEvery);
    ASSERT_FALSE(onServer.empty());
    for (const auto& [id, record] : saved.data) {
        const auto before = shipped.data.find(id);
        if (before != shipped.data.end() && before->second == record) continue;  // never changed
        const auto up = onServer.find(id);
        ASSERT_NE(up, onServer.end()) << id << " never reached the server";
        EXPECT_EQ(up->second, record) << id << " differs on the server";
    }
}

// The full session's stations part, from its first hold on the map after the cover shoot to the
// clinic's star on the map's bar, behind a start from the title and ahead of a quit.
nlohmann::json StationsPart(const std::filesystem::path& fullSession) {
    std::ifstream in(fullSession);
    const auto full = nlohmann::json::parse(in);
    auto events = nlohmann::json::array(
        {{{"step", "the title has loaded"}, {"frame", 200}, {"type", "wait"}},
         {{"step", "start"}, {"when", "CoverPageCanvas/Buttons/StartButton"}, {"type", "tap"}},
         {{"step", "the map"}, {"when", "MapCanvas/TopPanel/AvatarButton"}, {"type", "wait"}}});
    bool inPart = false;
    for (const auto& event : full["events"]) {
        const std::string step = event.value("step", "");
        inPart = inPart || step == "look over the map while its camera settles";
        if (inPart) events.push_back(event);
        if (step == "the clinic's star flies to the map's bar") break;
    }
    events.push_back(
        {{"step", "quit"}, {"when", "MapCanvas/TopPanel/AvatarButton"}, {"type", "quit"}});
    return {{"events", events}};
}

// The stations the map opens after the first contest and its cover shoot, played by taps and
// strokes alone over a data folder in that state: the first run's, with the first-time steps done
// and the final stars as the contest left them. Each station is finished through its stars, earns
// its final star and hands the player back to the map. The session before the clinic differs from
// the full session's, so its treatments playing as scripted shows that they do not depend on it.
TEST(Session, TheFullSessionsStationsFinishMakeupHairAndNailsAndTheClinicFromTheMap) {
    const eng::test::ConsoleCapture quiet;
    const eng::test::TempFolder folder("glimmer-stations");
    const std::filesystem::path data = folder / "data";
    const std::filesystem::path content(GLIMMER_CONTENT_DIR);
    ASSERT_EQ(PlayScript(data, content / "scripts/01-first-run.json"), 0);
    ExecSql(data,
            "UPDATE state SET state_data = json_set(state_data, "
            "'$.StatisticsStateData.FlagTypes', 55, '$.StylingData.ProgressFinalStarCount', 3, "
            "'$.StylingData.ProgressCompletedFlags', 0) WHERE state_id = 'gameGLDState'");
    const std::filesystem::path stations = folder / "stations.json";
    std::ofstream(stations) << StationsPart(content / "scripts/02-full-session.json");
    ASSERT_EQ(PlayScript(data, stations), 0);

    const auto rules = nlohmann::json::parse(SavedState(data, "gameGLDState"));
    constexpr int kMakeup = 1 << 2, kHair = 1 << 3, kClinic = 1 << 4;
    EXPECT_EQ(rules["StylingData"]["ProgressCompletedFlags"], kMakeup | kHair | kClinic);
    EXPECT_EQ(rules["StylingData"]["ProgressFinalStarCount"], 3 + 3);
    const auto role = nlohmann::json::parse(SavedState(data, "GameRoleData"));
    std::map<int, int> chosen;
    for (const auto& item : role["makeUpData"]["makeupDataList"])
        chosen[item["category"].get<int>()] = item["index"].get<int>();
    // Eyelash 3, Eyeshadow 4, Lipstick 5, Painting 6, Hair 7, NailShape 8.
    const std::map<int, int> tried{{3, 2}, {4, 3}, {5, 5}, {6, 4}, {7, 2}, {8, 2}};
    for (const auto& [category, index] : tried) EXPECT_EQ(chosen[category], index) << category;
    EXPECT_EQ(role["makeUpData"]["hairColorIndex"], 6);
    for (const char* capture : {"02-makeup.png", "02-hair.png", "02-nails.png", "02-clinic.png"})
        EXPECT_GE(Colours(data / "captures" / capture), kDrawnScene) << capture;
}

// The first is the session the program's other tests share; the second is played after it.
TEST(Session, TwoSessionsInOneProcessLeaveTheSameData) {
    const PlayedSession& first = DesktopSession();
    ASSERT_EQ(first.failure, "");
    const eng::test::ConsoleCapture quiet;
    const eng::test::TempFolder second("glimmer-session-b");
    ASSERT_EQ(PlaySession(second / "data"), "");
    EXPECT_EQ(Join(DifferingParts(DigestSession(first.data), DigestSession(second / "data"))), "");
}

TEST(Session, TwoSessionsOfTheProgramLeaveTheSameData) {
    const eng::test::TempFolder first("glimmer-session-a"), second("glimmer-session-b");
    SessionPlay play;
    play.ownProcesses = true;
    ASSERT_EQ(PlaySession(first / "data", play), "");
    ASSERT_EQ(PlaySession(second / "data", play), "");
    EXPECT_EQ(Join(DifferingParts(DigestSession(first / "data"), DigestSession(second / "data"))),
              "");
}

}  // namespace
}  // namespace e2e
