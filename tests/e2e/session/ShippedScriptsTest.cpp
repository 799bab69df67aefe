// The shipped session scripts played by the program in name order over one data folder, as a
// player's sessions follow each other: each runs through; the continued run's waits hold only
// over the state the full session left.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/Program.h"
#include "e2e/support/PlayedSession.h"
#include "e2e/support/SessionRun.h"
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
