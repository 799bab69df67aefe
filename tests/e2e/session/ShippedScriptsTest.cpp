// The shipped session scripts played by the program in name order over one data folder, as a
// player's sessions follow each other: each runs through; the continued run's waits hold only
// over the state the full session left.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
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
    for (const char* capture :
         {"02-dressup.png",      "02-ready.png",    "02-go.png",           "02-prompt-one.png",
          "02-dance.png",        "02-prompt-l.png", "02-good.png",         "02-prompt-slash.png",
          "02-prompt-o.png",     "02-judges.png",   "02-rating.png",       "02-season.png",
          "02-stage-choice.png", "02-shoot.png",    "02-photo-choice.png", "02-cover.png",
          "02-trophies.png",     "02-shows.png",    "02-replay.png",       "02-makeup.png",
          "02-hair.png",         "02-nails.png",    "02-clinic.png",       "03-ladder.png",
          "03-dressup.png",      "03-miss.png"})
        EXPECT_TRUE(fs::exists(session.data / "captures" / capture)) << capture;
}

// A capture's pixels; none when it does not decode.
std::optional<eng::picture::Pixels> Decode(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    return eng::picture::Decode(bytes, &error);
}

// The share of a block of the picture (pixels, from the top left) whose colour is near `colour`.
double ShareNear(const fs::path& file, int left, int top, int size, const unsigned (&colour)[3]) {
    const auto pixels = Decode(file);
    if (!pixels || pixels->width < left + size || pixels->height < top + size) return -1;
    int near = 0;
    for (int y = top; y < top + size; ++y) {
        for (int x = left; x < left + size; ++x) {
            const std::uint8_t* p = &pixels->rgba[4 * (static_cast<size_t>(y) * pixels->width + x)];
            int distance = 0;
            for (int c = 0; c < 3; ++c) distance += std::abs(p[c] - static_cast<int>(colour[c]));
            if (distance < 40) ++near;
        }
    }
    return static_cast<double>(near) / (size * size);
}

// The share of a picture's pixels that hold its commonest colour; -1 when it does not decode.
double CommonestColourShare(const fs::path& file) {
    const auto pixels = Decode(file);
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

// Each prompt shows its shape: a line in the prompt's yellow over the stage, where a prompt
// without its picture was one flat yellow square.
TEST(ShippedScripts, EachPromptShowsTheShapeToTraceNotAFlatSquare) {
    const e2e::PlayedSession& session = e2e::DesktopSession();
    ASSERT_EQ(session.failure, "");
    // The tip sits 200 of the 768 reference units from the right and 160 from the bottom.
    constexpr int kSize = 300;
    constexpr int kLeft = 1920 - 281 - kSize / 2;
    constexpr int kTop = 1080 - 225 - kSize / 2;
    constexpr unsigned kYellow[3] = {255, 217, 89};
    for (const char* capture : {"02-prompt-one.png", "02-dance.png", "02-prompt-l.png",
                                "02-prompt-slash.png", "02-prompt-o.png"}) {
        const double share =
            ShareNear(session.data / "captures" / capture, kLeft, kTop, kSize, kYellow);
        EXPECT_GT(share, 0.02) << capture << ": the line shows";
        EXPECT_LT(share, 0.5) << capture << ": the stage shows around it";
    }
}

// A later show is not guided: a wrong shape ends its prompt with the red "Miss" over the stroke.
TEST(ShippedScripts, AWrongShapeInALaterShowIsJudgedAMiss) {
    const e2e::PlayedSession& session = e2e::DesktopSession();
    ASSERT_EQ(session.failure, "");
    constexpr unsigned kMissRed[3] = {188, 50, 60};
    // Beside the label, inside the badge at the middle of the traced o.
    EXPECT_GT(ShareNear(session.data / "captures" / "03-miss.png", 1040, 520, 30, kMissRed), 0.8);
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
        if (entry.path().extension() != ".png" || name.find("loading") != std::string::npos)
            continue;
        ++captures;
        const double share = CommonestColourShare(entry.path());
        EXPECT_GE(share, 0) << name << " does not decode";
        EXPECT_LE(share, kMostOfOneColour) << name << " is one colour over that share of it";
    }
    EXPECT_GT(captures, 0);
}

// The replay draws the stage and the gymnast through its scene camera: no camera of the scene
// clears the picture back to the clear colour after it.
TEST(ShippedScripts, TheReplayShowsTheStageAndHerNotTheClearColour) {
    const e2e::PlayedSession& session = e2e::DesktopSession();
    ASSERT_EQ(session.failure, "");
    constexpr unsigned kClear[3] = {49, 77, 121};
    const fs::path replay = session.data / "captures" / "02-replay.png";
    struct Block {
        const char* what;
        int left, top, size;
    };
    for (const Block& b :
         {Block{"the floor", 760, 800, 400}, Block{"where she turns", 930, 620, 60}})
        EXPECT_LT(ShareNear(replay, b.left, b.top, b.size, kClear), 0.05) << b.what;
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
