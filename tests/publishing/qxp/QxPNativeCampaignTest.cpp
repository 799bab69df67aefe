// The native campaign facade against the stand-in native side: shows through the registered
// in-game video player, the refusals, hides that report once the player has stopped, the
// native side's requests and its malformed answers.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "platform/native/NativeRuntime.h"
#include "platform/native/StandInNativeSide.h"
#include "publishing/qxp/QxPCampaignVideoPlayer.h"
#include "publishing/qxp/QxPCore.h"
#include "publishing/qxp/QxPNativeCampaign.h"

namespace publishing {
namespace {

// A player that records what it is asked and stops only when the test says so. Stop merely keeps
// the callback; FinishStop runs it, which lets a test look at the state between a hide and its
// report.
class FakeVideoPlayer : public IQxPCampaignVideoPlayer {
public:
    explicit FakeVideoPlayer(std::string id) : id_(std::move(id)) {}

    // The request is recorded even when it is refused, so a refused play still counts as one entry
    // in `plays`.
    bool Play(bool loop) override {
        plays.push_back(loop);
        return accepts;
    }
    // Holds one callback: a second Stop before FinishStop replaces the first, which then never
    // runs.
    void Stop(std::function<void()> onStopped) override { pendingStop = std::move(onStopped); }
    std::string VideoId() const override { return id_; }

    void FinishStop() {
        // The callback is taken out and the member cleared before the call, so a callback that
        // stops the player again can store a new one without losing it. With nothing pending the
        // call does nothing.
        auto done = std::move(pendingStop);
        pendingStop = nullptr;
        if (done) done();
    }

    bool accepts = true;
    std::vector<bool> plays;
    std::function<void()> pendingStop;

private:
    std::string id_;
};

eng::EngineOptions Options(const char* platform) {
    eng::EngineOptions options;
    options.contentPath = GLIMMER_CONTENT_DIR;
    options.platform = platform;
    return options;
}

std::string Text(const native::StandInNativeSide::Call* call, size_t i) {
    return call && call->args.size() > i ? native::ValueAs<std::string>(call->args[i]) : "<none>";
}

class NativeCampaign : public ::testing::Test {
protected:
    // The platform has to arrive as an argument because the engine member is built from it before
    // this body runs. The counters are zero by the time the subscriptions are made.
    explicit NativeCampaign(const char* platform = "Android") : engine(Options(platform)) {
        QxPCore::Setup();
        QxPNativeCampaign::OnWillShow().Subscribe([this] { ++willShow; });
        QxPNativeCampaign::OnWillHide().Subscribe([this] { ++willHide; });
    }

    native::StandInNativeSide& Native() { return native::Runtime::Current().StandIn(); }
    // Sends a message the way the native side does, then gives the engine one frame before the
    // test looks at the effect.
    void ToPlugins(const char* method, const char* text = "") {
        native::Runtime::Current().SendMessage(native::kPluginsObject, method, text);
        engine.RunFrames(1);
    }

    eng::test::ConsoleCapture console;
    eng::test::TestEngine engine;
    FakeVideoPlayer player{"video-7"};
    int willShow = 0;
    int willHide = 0;
};

TEST_F(NativeCampaign, ShowPlaysTheLocationsPlayerOnceAndReportsTheShownVideo) {
    Native().SetCampaignReady(true);
    QxPCampaignVideoPlayers::Register("menu", player);
    EXPECT_TRUE(QxPNativeCampaign::Show("menu"));
    // Exactly one play, with looping off.
    EXPECT_EQ(player.plays, std::vector<bool>{false});
    EXPECT_EQ(willShow, 1);
    EXPECT_EQ(Text(Native().LastCall("isReady"), 0), "menu");
    // An ASSERT, since the argument checks below mean nothing without a call to read.
    ASSERT_EQ(Native().CallCount("onShown"), 1);
    EXPECT_EQ(Text(Native().LastCall("onShown"), 0), "video-7");
    EXPECT_EQ(Text(Native().LastCall("onShown"), 1), "menu");
}

TEST_F(NativeCampaign, RefusedShowsAnswerFalseAndReportNothing) {
    struct Case {
        const char* what;
        bool ready;
        bool registered;
        bool playAccepts;
        int plays;
        const char* warning;  // empty: none
    };
    const Case cases[] = {
        {"native side not ready", false, true, true, 0, ""},
        {"no player for the location", true, false, true, 0,
         "QxPNativeCampaign::Show:menu there is no video player for this location in the scene."},
        {"the player refuses", true, true, false, 1,
         "QxPNativeCampaign::Show:videoPlayermenu returned false, so returning false."},
    };
    // The cases share one player, one registry and one native side, so each turn sets all of them
    // anew. The first refusal is silent and never touches the player, the second has no player to
    // ask, and the third asks it once.
    for (const Case& c : cases) {
        console.Clear();
        player.plays.clear();
        player.accepts = c.playAccepts;
        Native().SetCampaignReady(c.ready);
        if (c.registered) {
            QxPCampaignVideoPlayers::Register("menu", player);
        } else {
            // The case before this one registered the player, so it has to be taken out for the
            // location to be empty.
            QxPCampaignVideoPlayers::Unregister("menu", player);
        }
        EXPECT_FALSE(QxPNativeCampaign::Show("menu")) << c.what;
        EXPECT_EQ(static_cast<int>(player.plays.size()), c.plays) << c.what;
        EXPECT_EQ(console.Count(eng::LogKind::Warning), *c.warning ? 1 : 0) << c.what;
        if (*c.warning) {
            EXPECT_TRUE(console.Contains(c.warning)) << c.what;
        }
        EXPECT_EQ(Native().CallCount("onShown"), 0) << c.what;
        // A refused show must not leave a video marked as showing, or this hide would be accepted.
        EXPECT_FALSE(QxPNativeCampaign::Hide()) << c.what;  // nothing showing to hide
    }
    EXPECT_EQ(Native().CallCount("onHidden"), 0);
}

TEST_F(NativeCampaign, HideStopsThePlayerAndReportsOnlyOnceItHasStopped) {
    Native().SetCampaignReady(true);
    QxPCampaignVideoPlayers::Register("menu", player);
    EXPECT_FALSE(QxPNativeCampaign::Hide());
    ASSERT_TRUE(QxPNativeCampaign::Show("menu"));
    EXPECT_TRUE(QxPNativeCampaign::Hide());
    // The will-hide event comes at once, while the native report waits for the player's callback.
    EXPECT_EQ(willHide, 1);
    ASSERT_TRUE(player.pendingStop);
    EXPECT_EQ(Native().CallCount("onHidden"), 0);
    player.FinishStop();
    ASSERT_EQ(Native().CallCount("onHidden"), 1);
    EXPECT_EQ(Text(Native().LastCall("onHidden"), 0), "video-7");
    // The finished hide cleared the shown video, so another is refused and raises no second event.
    EXPECT_FALSE(QxPNativeCampaign::Hide());
    EXPECT_EQ(willHide, 1);

    // A player that left the scene took its video with it: the hide reports at once.
    ASSERT_TRUE(QxPNativeCampaign::Show("menu"));
    QxPCampaignVideoPlayers::Unregister("menu", player);
    EXPECT_TRUE(QxPNativeCampaign::Hide());
    // The count goes from 1 to 2 without a FinishStop, because no player is left to wait for.
    EXPECT_EQ(Native().CallCount("onHidden"), 2);
}

TEST_F(NativeCampaign, TheNativeSideAsksForTheShowOfTheLastLocationAndForTheHide) {
    QxPCampaignVideoPlayers::Register("menu", player);
    ToPlugins("OnNativeCampaignRequestShow");  // nothing asked for yet
    EXPECT_TRUE(player.plays.empty());
    // The show is refused, but its location is kept; the native side's later request relies on it.
    EXPECT_FALSE(QxPNativeCampaign::Show("menu"));  // not ready yet
    Native().SetCampaignReady(true);
    ToPlugins("OnNativeCampaignIsReady", "menu");
    EXPECT_TRUE(console.Contains("NativeCampaignDelegate::OnNativeCampaignIsReady: menu"));
    // The unreadable text does no harm: the show goes to the stored "menu", not to anything named
    // in the message.
    ToPlugins("OnNativeCampaignRequestShow", "{garbage");
    EXPECT_EQ(player.plays.size(), 1u);
    EXPECT_EQ(Native().CallCount("onShown"), 1);
    ToPlugins("OnNativeCampaignRequestHide");
    player.FinishStop();
    EXPECT_EQ(Native().CallCount("onHidden"), 1);
}

TEST_F(NativeCampaign, VideoPropertiesAreTheNativeObjectAndNothingWhenMalformed) {
    ASSERT_FALSE(QxPNativeCampaign::Show("menu"));  // stores the location asked for
    Native().SetCampaignProperties(R"({"videoId":"video-7","duration":12})");
    const auto properties = QxPNativeCampaign::GetVideoProperties();
    EXPECT_EQ(Text(Native().LastCall("getProperties"), 0), "menu");
    ASSERT_EQ(properties.size(), 2u);
    EXPECT_EQ(properties.at("videoId"), "video-7");
    EXPECT_EQ(properties.at("duration"), 12);

    // The first two texts are not JSON at all; the other three parse, but to an array, a number
    // and a string instead of an object. Each gives an empty result and one logged error, counted
    // from a cleared console.
    for (const char* text : {"", "{videoId:", "[1,2]", "12", "\"text\""}) {
        console.Clear();
        Native().SetCampaignProperties(text);
        EXPECT_TRUE(QxPNativeCampaign::GetVideoProperties().empty()) << text;
        EXPECT_EQ(console.Count(eng::LogKind::Error), 1) << text;
    }
}

// Unregister goes by the player as well as the location. Scene changes can register the new player
// before the old one leaves, and removing by location alone would then drop "video-8".
TEST_F(NativeCampaign, AReplacedPlayerLeavingKeepsItsSuccessor) {
    FakeVideoPlayer successor("video-8");
    QxPCampaignVideoPlayers::Register("menu", player);
    QxPCampaignVideoPlayers::Register("menu", successor);
    QxPCampaignVideoPlayers::Unregister("menu", player);
    EXPECT_EQ(QxPCampaignVideoPlayers::Find("menu"), &successor);
    EXPECT_EQ(QxPCampaignVideoPlayers::Find("shop"), nullptr);
}

class DesktopNativeCampaign : public NativeCampaign {
protected:
    DesktopNativeCampaign() : NativeCampaign("LinuxPlayer") {}
};

// Away from the mobile platform the campaign counts as ready without SetCampaignReady, and showing
// and hiding work through the player alone. The empty call list also covers the shown and hidden
// reports.
TEST_F(DesktopNativeCampaign, PlayersStillPlayAndNothingNativeIsCalled) {
    QxPCampaignVideoPlayers::Register("menu", player);
    EXPECT_TRUE(QxPNativeCampaign::IsReady());
    EXPECT_TRUE(QxPNativeCampaign::Show("menu"));
    EXPECT_EQ(player.plays.size(), 1u);
    EXPECT_TRUE(QxPNativeCampaign::Hide());
    player.FinishStop();
    EXPECT_TRUE(QxPNativeCampaign::GetVideoProperties().empty());
    EXPECT_TRUE(Native().Calls().empty());
}

}  // namespace
}  // namespace publishing
