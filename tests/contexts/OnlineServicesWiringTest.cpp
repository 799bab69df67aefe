// The remote images, friend requests, teams and games-service rows of the main context: one
// instance across both contexts, a new team handler for every injection point, and the signals'
// commands.
#include <gtest/gtest.h>

#include "BootedGame.h"
#include "economy/match/MatchStateModel.h"
#include "engine/test/ConsoleCapture.h"
#include "foundation/test/LogCapture.h"
#include "online/gamesservice/GamesServiceSignals.h"
#include "online/gamesservice/LeaderboardConfigModel.h"
#include "online/images/RemoteImageService.h"
#include "online/requests/RequestStateModel.h"
#include "online/requests/RequestsManager.h"
#include "online/social/SocialSignals.h"
#include "online/teams/RefreshTeamStateCommand.h"
#include "online/teams/TeamSyncService.h"

namespace contextstest {
namespace {

// As the captures come before game, they are in place when a test boots. The boot is left to the
// tests, which then compare the services of the two contexts or drive one signal or command.
class OnlineServicesWiring : public ::testing::Test {
protected:
    foundation::test::LoggerSandbox sandbox;
    eng::test::ConsoleCapture console;
    BootedGame game;
};

TEST_F(OnlineServicesWiring, TheNewServicesAreOneInstanceAcrossBothContexts) {
    game.Boot();
    auto& main = BootedGame::Main();
    auto& other = BootedGame::Game();
    EXPECT_EQ(main.GetInstance<online::RemoteImageService>(),
              other.GetInstance<online::RemoteImageService>());
    EXPECT_EQ(main.GetInstance<online::RequestStateModel>(),
              other.GetInstance<online::RequestStateModel>());
    EXPECT_EQ(main.GetInstance<online::RequestsManager>(),
              other.GetInstance<online::RequestsManager>());
    EXPECT_EQ(main.GetInstance<online::LeaderboardConfigModel>(),
              other.GetInstance<online::LeaderboardConfigModel>());
    // Reaches the concrete service through its interface, because the handlers checked below are
    // fields of the class.
    auto* teams =
        dynamic_cast<online::TeamSyncService*>(main.GetInstance<online::ITeamSyncService>());
    ASSERT_NE(teams, nullptr);
    EXPECT_EQ(static_cast<online::ITeamSyncService*>(teams),
              other.GetInstance<online::ITeamSyncService>());
    // Handlers are made per injection point, so the main one must differ from those for
    // notifications and top teams. If they were one object, these separate uses would share its
    // state.
    EXPECT_NE(teams->connectionHandler, teams->notificationConnectionHandler);
    EXPECT_NE(teams->connectionHandler, teams->topTeamsConnectionHandler);
    // The state model is the opposite case: the service must hold the shared one, so that others
    // see the changes it makes.
    EXPECT_EQ(teams->teamStateModel, main.GetShared<online::TeamStateModel>());
}

TEST_F(OnlineServicesWiring, AFriendsUpdateWarmsThePictureCacheThroughItsCommand) {
    game.Boot();
    // The command runs within the dispatch, which is why the console can be checked without
    // running a frame.
    BootedGame::Main().GetInstance<online::RelationshipsUpdateSignal>()->Dispatch();
    // The text has to match the printed line letter for letter, including its spelling.
    EXPECT_TRUE(console.Contains("HandleRelationshipsUpdageCommand.Execute - Updating all images"));
}

// Records the score updates asked for; answers nothing.
class ScoreUpdates : public online::ITeamSyncService {
public:
    // A default promise that nothing resolves, so whatever a caller attaches to it does not run
    // and the test sees only the request itself.
    template <class T>
    static ioc::Promise<T> Never() {
        return {};
    }
    ioc::Promise<std::vector<online::TeamData>> GetTeamsByName(const std::string&) override {
        return Never<std::vector<online::TeamData>>();
    }
    ioc::Promise<std::vector<online::TeamData>> GetTopTeams(bool) override {
        return Never<std::vector<online::TeamData>>();
    }
    ioc::Promise<std::vector<online::TeamStateData>> GetTeamTopPlayers() override {
        return Never<std::vector<online::TeamStateData>>();
    }
    ioc::Promise<online::RankChange> CheckRankChanges() override {
        return Never<online::RankChange>();
    }
    ioc::Promise<online::TopData> RefreshTopIds() override { return Never<online::TopData>(); }
    ioc::Promise<online::TeamStateData> JoinTeam(const std::string&) override {
        return Never<online::TeamStateData>();
    }
    ioc::Promise<online::TeamData> GetTeamData(const std::string&) override {
        return Never<online::TeamData>();
    }
    // The one request that is recorded. It keeps the score as passed, so the test can check both
    // whether a call was made and with what value.
    ioc::Promise<int32_t> UpdateTeamScore(int32_t scoreToAdd) override {
        added.push_back(scoreToAdd);
        return Never<int32_t>();
    }
    std::chrono::seconds TimeUntilNextTeamScoreReset() override { return {}; }
    std::vector<int32_t> added;
};

TEST_F(OnlineServicesWiring, AMatchScoreGoesToThePlayersTeamOnlyWhenPositiveAndInATeam) {
    game.Boot();
    auto& main = BootedGame::Main();
    auto teams = std::make_shared<ScoreUpdates>();
    // The command is built by hand instead of by the binder, so its three fields must be filled
    // before Execute. The models are the real ones of the main context; only the team service is
    // replaced by the recorder.
    online::RefreshTeamStateCommand command;
    command.teamSyncService = teams;
    command.teamStateModel = main.GetShared<online::TeamStateModel>();
    command.matchStateModel = main.GetShared<economy::MatchStateModel>();
    // The first two rows each break one condition and keep the other: a score of 25 without a
    // team, then a team with a score of 0. Neither can pass thanks to the other condition, and
    // only the third row, with both, sends 25.
    struct Case {
        const char* what;
        const char* team;
        int32_t score;
        std::vector<int32_t> sent;
    };
    for (const Case& c : {Case{"no team", "", 25, {}}, Case{"a score of 0", "t1", 0, {}},
                          Case{"a team and a score", "t1", 25, {25}}}) {
        // Emptied for each row, so that a row is judged by its own request alone.
        teams->added.clear();
        online::TeamStateData state;
        state.teamInfo.id = c.team;
        // If the model refused the state, the values of the row before would remain and the check
        // would judge the wrong case, so the test stops here instead.
        ASSERT_TRUE(command.teamStateModel->SetState(state)) << c.what;
        ASSERT_TRUE(command.matchStateModel->SetScore(c.score)) << c.what;
        // Execute is called directly and the record is read right after it, so the score must be
        // sent within the call.
        command.Execute();
        EXPECT_EQ(teams->added, c.sent) << c.what;
    }
}

}  // namespace
}  // namespace contextstest
