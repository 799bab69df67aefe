// The network check's ping loop and dialogs, pinging a stand-in on loopback.
#include <gtest/gtest.h>

#include <array>

#include "engine/App.h"
#include "engine/Random.h"
#include "kernel/tasks/RoutineFactory.h"
#include "online/OnlineFixture.h"
#include "online/network/NetworkCheck.h"

namespace onlinetest {
namespace {

// Records every dialog asked for, but the three flags of the latest call only, so a check on
// `flags` says nothing about earlier dialogs.
class RecordingDialogs : public kernel::IGeneralDialogService {
public:
    std::shared_ptr<kernel::IModalHandle> Show(const kernel::GeneralDialogData& data,
                                               bool isOverriding, bool isCloseOnOutSideTap,
                                               bool stacking) override {
        shown.push_back(data);
        flags = {isOverriding, isCloseOnOutSideTap, stacking};
        return nullptr;
    }
    std::shared_ptr<kernel::ITask<>> GetInitializer(kernel::IServiceResolver&) override {
        return nullptr;
    }
    std::vector<kernel::GeneralDialogData> shown;
    std::array<bool, 3> flags{};
};

class NetworkCheckTest : public OnlineFixture {
protected:
    NetworkCheckTest() {
        check.networkConnectionChangedSignal =
            std::make_shared<online::NetworkConnectionChangedSignal>();
        // Keeps the signalled values in order, so a test can compare the whole history and notice
        // a repeated signal.
        check.networkConnectionChangedSignal->AddListener(
            [this](bool up) { changes.push_back(up); });
        check.genericDialog = dialogs;
        check.requestTimeout_ = 5.0f;  // generous for answered pings on a loaded machine
    }
    // Runs until `count` changes were signalled, then on for two more ping periods.
    void RunPings(std::size_t count) {
        ASSERT_TRUE(RunUntil([&] { return changes.size() >= count; }));
        engine->RunSeconds(2 * check._checkDelayTime + 0.5f);
        // The condition is never true, so this simply runs to its limit; the result is ignored on
        // purpose.
        RunUntil([] { return false; }, 30);
    }

    online::NetworkCheck check;
    std::shared_ptr<RecordingDialogs> dialogs = std::make_shared<RecordingDialogs>();
    std::vector<bool> changes;
};

TEST_F(NetworkCheckTest, EachChangeOfReachabilityIsSignalledOnce) {
    check.Init(kernel::RoutineFactory::Instance());
    EXPECT_FALSE(check.HasInternetConnection()) << "no answer yet";
    RunPings(1);
    EXPECT_TRUE(check.HasInternetConnection());
    EXPECT_EQ(changes, std::vector<bool>{true});
    const auto pings = pingServer.Requests();
    // At least two pings were answered while only one change was signalled, so the second success
    // did not signal again.
    ASSERT_GE(pings.size(), 2u);
    EXPECT_TRUE(pings[0].query.starts_with("bundleId=com.glimmerfall.game&p=")) << pings[0].query;

    PingDown();
    RunPings(2);
    EXPECT_FALSE(check.HasInternetConnection());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    PingUp();
    RunPings(3);
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
}

TEST_F(NetworkCheckTest, ASilentPingServiceCountsAsNoConnection) {
    check.Init(kernel::RoutineFactory::Instance());
    RunPings(1);
    pingServer.SetMode(testsupport::StandInGameServer::Mode::Hang);
    // Shortened only after the first answered ping, so that the silent ones give up quickly while
    // the first kept its generous limit.
    check.requestTimeout_ = 0.3f;
    RunPings(2);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    // Lets go of the requests held by the hanging server.
    pingServer.Release();
}

// The loop starts whenever something first asks for the connection; were its cache-busting
// numbers drawn from the game's seeded source, that moment would change every later game draw.
TEST_F(NetworkCheckTest, PingsVaryTheirNumberWithoutDrawingFromTheGamesRandomSource) {
    eng::Random::Seed(7);
    // Takes the first number after seeding with 7, then seeds with 7 again. If the pings drew even
    // once from this source, the draw after them would be the second of the sequence and would
    // differ.
    const int expected = eng::Random::Range(0, 1000000);
    eng::Random::Seed(7);
    check.Init(kernel::RoutineFactory::Instance());
    RunPings(1);
    EXPECT_EQ(eng::Random::Range(0, 1000000), expected);
    const auto pings = pingServer.Requests();
    ASSERT_GE(pings.size(), 2u);
    // The pings must still differ from one another, so their number comes from some other source.
    EXPECT_NE(pings[0].query, pings[1].query);
}

TEST_F(NetworkCheckTest, TheNoConnectionDialogHasOneOkButtonAndNoCloseButton) {
    check.ShowNoConnectionPopup();
    // The platform is set before each call because the title depends on the platform at the time
    // of asking: Android names Google Play, and the LinuxPlayer case gets the Game Center text.
    eng::App::SetPlatform("Android");
    check.ShowNoSocialServicePopup();
    eng::App::SetPlatform("LinuxPlayer");
    check.ShowNoSocialServicePopup();
    ASSERT_EQ(dialogs->shown.size(), 3u);
    EXPECT_EQ(dialogs->shown[0].title, "");
    EXPECT_EQ(dialogs->shown[0].message, "No internet Connection");
    EXPECT_FALSE(dialogs->shown[0].hasCloseButton);
    ASSERT_EQ(dialogs->shown[0].buttons.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].buttons[0]->caption, "OK");
    // These are the flags of the third dialog, the last one shown: overriding, not closed by a tap
    // outside, not stacked.
    EXPECT_EQ(dialogs->flags, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(dialogs->shown[1].title, "Not Connected to Google Play");
    EXPECT_EQ(dialogs->shown[2].title, "Not connected to Game Center");
}

}  // namespace
}  // namespace onlinetest
