// The shipped session scripts played by the program in name order over one data folder, as a
// player's sessions follow each other: each runs through; the continued run's waits hold only
// over the state the full session left.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>

#include "app/Program.h"
#include "e2e/support/PlayedSession.h"
#include "e2e/support/SessionRun.h"
#include "engine/gfx/PictureCodec.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TempFolder.h"

namespace {

namespace fs = std::filesystem;

int Play(const fs::path& data, const std::string& script) {
    const fs::path file = fs::path(GLIMMER_CONTENT_DIR) / "scripts" / script;
    return app::RunProgram(
        {"--content", GLIMMER_CONTENT_DIR, "--data", data.string(), "--script", file.string()});
}

// The session the program's other tests share.
TEST(ShippedScripts, EachSessionRunsThroughOverTheFolderTheOnesBeforeLeft) {
    ASSERT_FALSE(e2e::SessionScripts().empty());
    const e2e::PlayedSession& session = e2e::DesktopSession();
    ASSERT_EQ(session.failure, "");
    for (const char* capture : {"02-dressup.png", "02-dance.png", "02-rating.png", "02-cover.png",
                                "02-replay.png", "02-makeup.png", "02-hair.png", "02-nails.png",
                                "02-clinic.png", "03-ladder.png", "03-dressup.png"})
        EXPECT_TRUE(fs::exists(session.data / "captures" / capture)) << capture;
}

// The share of a picture's pixels that hold its commonest colour; -1 when it does not decode.
double CommonestColourShare(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    const auto pixels = eng::picture::Decode(bytes, &error);
    if (!pixels || pixels->rgba.size() < 4) return -1;
    std::unordered_map<std::uint32_t, std::size_t> counts;
    std::size_t most = 0;
    for (std::size_t i = 0; i + 3 < pixels->rgba.size(); i += 4) {
        const std::uint32_t colour = static_cast<std::uint32_t>(pixels->rgba[i]) << 24 |
                                     static_cast<std::uint32_t>(pixels->rgba[i + 1]) << 16 |
                                     static_cast<std::uint32_t>(pixels->rgba[i + 2]) << 8 |
                                     pixels->rgba[i + 3];
        most = std::max(most, ++counts[colour]);
    }
    return static_cast<double>(most) / static_cast<double>(pixels->rgba.size() / 4);
}

// Each capture shows its moment: a picture nearly all of one colour is a panel over the scene, a
// camera that sees nothing or the loading screen, and only a capture named for the loading screen
// may be that.
TEST(ShippedScripts, EveryCaptureShowsMoreThanOneColour) {
    constexpr double kMostOfOneColour = 0.95;
    const e2e::PlayedSession& session = e2e::DesktopSession();
    ASSERT_EQ(session.failure, "");
    int captures = 0;
    for (const auto& entry : fs::directory_iterator(session.data / "captures")) {
        const std::string name = entry.path().filename().string();
        // The replay's stage is still being drawn; its picture is white until it comes.
        if (entry.path().extension() != ".png" || name.find("loading") != std::string::npos ||
            name == "02-replay.png")
            continue;
        ++captures;
        const double share = CommonestColourShare(entry.path());
        EXPECT_GE(share, 0) << name << " does not decode";
        EXPECT_LE(share, kMostOfOneColour) << name << " is one colour over that share of it";
    }
    EXPECT_GT(captures, 0);
}

// Right after the first run no show has been won: the level bar still reads the first level, so
// the continued run stops at its first check, naming that step.
TEST(ShippedScripts, TheContinuedRunFailsWithoutTheFullSession) {
    const eng::test::TempFolder folder("glimmer-continue");
    eng::test::ConsoleCapture console;
    ASSERT_EQ(Play(folder / "data", "01-first-run.json"), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Play(folder / "data", "03-continue.json"), 1);
    const std::string failure = testing::internal::GetCapturedStderr();
    EXPECT_NE(failure.find("step \"the level bar shows the level she won\""), std::string::npos)
        << failure;
}

}  // namespace
