/*
 * Drives the build-info box with simulated screen touches and checks both its state and what it
 * draws. The fixture writes an info file and pins the time zone first; Make then starts a fresh
 * engine on that content and activates a displayer in it. Taps feeds positions with a frame after
 * each, and Load runs frames until the file has been dealt with. The tests read the displayer's
 * status, match count and text, the GUI calls of the last frame and the captured console.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "devtools/display/QuibVCSInfoDisplayer.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "online/sync/ServerTime.h"

namespace {

using devtools::QuibVCSInfoDisplayer;
using eng::Vector2;

// Screen 1000 x 1000, bands of 0.15: a position is the zone's centre in points from the bottom
// left.
constexpr Vector2 kMiddleCenter{500, 500};
// 950 / 1000 = 0.95 lies beyond 1 - 0.15 = 0.85 on both axes, so the point is in the top band and
// the right band at once.
constexpr Vector2 kUpperRight{950, 950};
constexpr Vector2 kLowerLeft{50, 50};
constexpr Vector2 kMiddleLeft{50, 500};

class QuibVCSInfoDisplayerTest : public ::testing::Test {
protected:
    // The fixed zone of +60 minutes makes the shown time independent of the machine: the file's
    // 18:30 has to come out as 19:30. The file is in place before Make, so a test that wants other
    // content overwrites it first.
    QuibVCSInfoDisplayerTest() {
        online::ServerTime::SetFixedZone(std::chrono::minutes(60));
        content.Write(QuibVCSInfoDisplayer::INFO_FILE_NAME,
                      R"({"CommitId": "abc123", "LoadTime": "24-12-2019 18:30", "Other": 1})");
    }
    // The zone is set through a static call and would otherwise carry over into later tests of the
    // same process.
    ~QuibVCSInfoDisplayerTest() override { online::ServerTime::SetFixedZone(std::nullopt); }

    // Each call replaces the engine, so a displayer returned by an earlier call must not be used
    // again.
    QuibVCSInfoDisplayer* Make(bool showOnStart = false) {
        engine.emplace(content.Path());
        eng::Screen::SetSize(1000, 1000);
        eng::SceneObject* holder = eng::SceneObject::Create("VcsInfo");
        // Adding the component to an inactive object leaves room to set _showOnStart before the
        // activation, where the start-up reads it.
        holder->SetActive(false);
        auto* shown = holder->AddComponent<QuibVCSInfoDisplayer>();
        shown->_showOnStart = showOnStart;
        holder->SetActive(true);
        engine->RunFrames(1);
        return shown;
    }
    void Taps(QuibVCSInfoDisplayer& info, std::initializer_list<Vector2> taps) {
        for (const Vector2 tap : taps) {
            info.TouchPosition(tap);
            engine->RunFrames(1);
        }
    }
    static constexpr std::initializer_list<Vector2> kSequence = {kMiddleCenter, kUpperRight,
                                                                 kLowerLeft, kMiddleLeft};
    // Runs until the file has been read, or the frames run out.
    void Load(QuibVCSInfoDisplayer& info) {
        // Loaded and LoadFailed both end the wait. An absent or unparsable file leaves the status
        // at Loading, as BadFilesShowNothing shows, and then the limit of 200 ends it.
        engine->RunUntil([&] { return info.Status() != QuibVCSInfoDisplayer::LoadStatus::Loading; },
                         200);
        // One more frame, so that the recorded GUI calls come from a frame drawn after the load.
        engine->RunFrames(1);
    }

    // Declared before the engine, which runs on this path, so that it is destroyed after it.
    eng::test::TestContent content;
    // Empty until Make has run; Taps and Load need it filled.
    std::optional<eng::test::TestEngine> engine;
    eng::test::ConsoleCapture console;
};

// A zone joins two groups of bits: the low digit is the column (1 left, 2 centre, 4 right), the
// high digit the row (1 top, 2 middle, 4 bottom), and 0 means no band. With bands of 0.25 the half
// width round the centre is 0.125. The point 625 / 1000 is exactly that far from 0.5, which still
// counts as centre across but no longer as middle upwards.
TEST_F(QuibVCSInfoDisplayerTest, ZonesOfPositionsAtTheBandEdges) {
    QuibVCSInfoDisplayer* info = Make();
    info->_detectBounds = {0.25f, 0.25f};  // edges that floats hold exactly
    struct Case {
        const char* what;
        Vector2 at;
        int zone;
    };
    const Case cases[] = {
        {"on x = bx is left", {250, 500}, 0x21},
        {"on the centre band's edge is centre", {625, 500}, 0x22},
        {"right", {850, 500}, 0x24},
        {"top band", {500, 850}, 0x12},
        {"bottom band", {500, 150}, 0x42},
        {"on |y - 0.5| = by / 2 is not middle", {500, 625}, 0x02},
        {"a column band and no row band", {50, 300}, 0x01},
        {"outside every band", {300, 300}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(info->GetTouchPoint(c.at), c.zone) << c.what;
}

TEST_F(QuibVCSInfoDisplayerTest, TheSequenceShowsAndHidesTheBoxReadingTheFileOnce) {
    QuibVCSInfoDisplayer* info = Make();
    EXPECT_FALSE(info->ShouldDisplay());
    Taps(*info, kSequence);
    EXPECT_TRUE(info->ShouldDisplay());
    Load(*info);
    ASSERT_EQ(info->Status(), QuibVCSInfoDisplayer::LoadStatus::Loaded);
    // 18:30 in the file is read as UTC, and the fixed zone adds the hour.
    EXPECT_EQ(info->DisplayContent(), "24-12-2019 19:30 [abc123]") << "build time in local time";
    ASSERT_EQ(eng::Gui::FrameCalls().size(), 1u);
    const eng::GuiCall& box = eng::Gui::FrameCalls().front();
    EXPECT_EQ(box.kind, eng::GuiCallKind::Box);
    EXPECT_EQ(box.text, "24-12-2019 19:30 [abc123]");
    EXPECT_EQ(box.style.fontSize, 20) << "2% of the screen height, at least 16";
    EXPECT_EQ(box.rect.XMax(), 1000) << "lower right";
    EXPECT_EQ(box.rect.YMax(), 1000);

    // The new content differs in its id and has no load time, so a second read could not go
    // unnoticed in the text compared below.
    content.Write(QuibVCSInfoDisplayer::INFO_FILE_NAME, R"({"CommitId": "changed"})");
    Taps(*info, kSequence);
    EXPECT_FALSE(info->ShouldDisplay());
    engine->RunFrames(1);
    EXPECT_TRUE(eng::Gui::FrameCalls().empty());
    Taps(*info, kSequence);
    engine->RunFrames(1);
    EXPECT_EQ(eng::Gui::FrameCalls().front().text, "24-12-2019 19:30 [abc123]")
        << "the file is read only once";
}

TEST_F(QuibVCSInfoDisplayerTest, TapsThatBreakTheSequence) {
    struct Case {
        const char* what;
        std::vector<Vector2> taps;
        int matched;
    };
    // The count is the number of sequence steps matched so far. In the last case the second centre
    // tap cannot be step two but is a valid step one, so the next two taps bring the count to 3.
    // The point (300, 300) is outside the edge bands (0.3 > 0.15) and the centre ones (0.2 >
    // 0.075).
    const Case cases[] = {
        {"a wrong tap on the first zone keeps one step",
         {kMiddleCenter, kUpperRight, kMiddleCenter},
         1},
        {"a tap in no band clears the progress", {kMiddleCenter, kUpperRight, {300, 300}}, 0},
        {"a zone matching nothing clears it", {kMiddleCenter, {50, 300}}, 0},
        {"the tail of the taps is matched afresh",
         {kMiddleCenter, kMiddleCenter, kUpperRight, kLowerLeft},
         3},
    };
    for (const Case& c : cases) {
        QuibVCSInfoDisplayer* info = Make();
        // No frames run between these taps, unlike in Taps, so the zones alone decide the count.
        for (const Vector2 tap : c.taps) info->TouchPosition(tap);
        EXPECT_EQ(info->MatchedCount(), c.matched) << c.what;
        EXPECT_FALSE(info->ShouldDisplay()) << c.what;
    }
}

TEST_F(QuibVCSInfoDisplayerTest, ALateTapIsJudgedAfresh) {
    QuibVCSInfoDisplayer* info = Make();
    Taps(*info, {kMiddleCenter, kUpperRight});
    engine->RunSeconds(2.5f);
    // After the pause the lower left tap is no longer step three. Judged as a first step it
    // matches nothing, and neither does the middle left one, so the count ends at 0.
    Taps(*info, {kLowerLeft, kMiddleLeft});
    EXPECT_FALSE(info->ShouldDisplay());
    EXPECT_EQ(info->MatchedCount(), 0);
    Taps(*info, {kMiddleCenter});
    engine->RunSeconds(2.5f);
    Taps(*info, {kMiddleCenter});
    EXPECT_EQ(info->MatchedCount(), 1) << "after the reset a late first zone starts again";
}

TEST_F(QuibVCSInfoDisplayerTest, ShowsAtStartWithoutTaps) {
    QuibVCSInfoDisplayer* info = Make(true);
    Load(*info);
    EXPECT_TRUE(info->ShouldDisplay());
    ASSERT_EQ(eng::Gui::FrameCalls().size(), 1u);
}

TEST_F(QuibVCSInfoDisplayerTest, BadFilesShowNothing) {
    struct Case {
        const char* what;
        const char* file;  // null: no file
        QuibVCSInfoDisplayer::LoadStatus status;
        const char* logged;
    };
    using Status = QuibVCSInfoDisplayer::LoadStatus;
    // Only a file that parses but has no commit id gives LoadFailed. The other two stay at
    // Loading, which is why the loop runs a fixed 20 frames instead of calling Load.
    const Case cases[] = {
        {"no file", nullptr, Status::Loading, "load vcs info FAILED!"},
        {"no commit", R"({"LoadTime": "24-12-2019 18:30"})", Status::LoadFailed, ""},
        {"not JSON", "{CommitId", Status::Loading, "unreadable vcs info"},
    };
    for (const Case& c : cases) {
        if (c.file) {
            content.Write(QuibVCSInfoDisplayer::INFO_FILE_NAME, c.file);
        } else {
            // The fixture's constructor has already written a good file, so it has to be taken
            // away for this case.
            std::filesystem::remove(content.Path() / QuibVCSInfoDisplayer::INFO_FILE_NAME);
        }
        // Cleared before Make, so that messages from the start-up count and those of the previous
        // case do not.
        console.Clear();
        QuibVCSInfoDisplayer* info = Make(true);
        engine->RunFrames(20);
        EXPECT_EQ(info->Status(), c.status) << c.what;
        EXPECT_TRUE(eng::Gui::FrameCalls().empty()) << c.what;
        // An empty text means that the case makes no claim about the log.
        if (*c.logged) {
            EXPECT_TRUE(console.Contains(c.logged)) << c.what;
        }
    }
}

TEST_F(QuibVCSInfoDisplayerTest, ABadLoadTimeLeavesTheTimeEmpty) {
    content.Write(QuibVCSInfoDisplayer::INFO_FILE_NAME,
                  R"({"CommitId": "abc123", "LoadTime": "2019-12-24 18:30"})");
    QuibVCSInfoDisplayer* info = Make(true);
    Load(*info);
    // The time is empty, but the space and the bracketed id that follow it remain.
    EXPECT_EQ(info->DisplayContent(), " [abc123]");
    EXPECT_TRUE(
        console.Contains("QuibVCSInfoDisplayer->InitDisplayContent: load time parse failed"));
    // In turn: a day February does not have, an hour past 23, a trailing space after a good time,
    // and no date at all.
    for (const char* bad : {"31-02-2019 10:00", "24-12-2019 24:00", "24-12-2019 18:30 ", "x"})
        EXPECT_FALSE(QuibVCSInfoDisplayer::ParseLoadTime(bad)) << bad;
}

}  // namespace
