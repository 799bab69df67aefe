// The remote images, friend requests, teams and games-service rows of the main context: one
// instance across both contexts, a new team handler for every injection point, and the signals'
// commands.
#include <gtest/gtest.h>

#include "BootedGame.h"
#include "engine/test/ConsoleCapture.h"
#include "foundation/test/LogCapture.h"
#include "online/gamesservice/GamesServiceSignals.h"
#include "online/gamesservice/LeaderboardConfigModel.h"
#include "online/images/RemoteImageService.h"
#include "online/requests/RequestStateModel.h"
#include "online/requests/RequestsManager.h"
#include "online/social/SocialSignals.h"
#include "online/teams/TeamSyncService.h"

namespace contextstest {
namespace {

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
    auto* teams =
        dynamic_cast<online::TeamSyncService*>(main.GetInstance<online::ITeamSyncService>());
    ASSERT_NE(teams, nullptr);
    EXPECT_EQ(static_cast<online::ITeamSyncService*>(teams),
              other.GetInstance<online::ITeamSyncService>());
    EXPECT_NE(teams->connectionHandler, teams->notificationConnectionHandler);
    EXPECT_NE(teams->connectionHandler, teams->topTeamsConnectionHandler);
    EXPECT_EQ(teams->teamStateModel, main.GetShared<online::TeamStateModel>());
}

TEST_F(OnlineServicesWiring, AFriendsUpdateWarmsThePictureCacheThroughItsCommand) {
    game.Boot();
    BootedGame::Main().GetInstance<online::RelationshipsUpdateSignal>()->Dispatch();
    EXPECT_TRUE(console.Contains("HandleRelationshipsUpdageCommand.Execute - Updating all images"));
}

}  // namespace
}  // namespace contextstest
