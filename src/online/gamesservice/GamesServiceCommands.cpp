/*
 * Each command logs its call and forwards to the injected social service, with no null check, so
 * injection must come before Execute.
 */
#include "online/gamesservice/GamesServiceCommands.h"

#include "foundation/log/CoreLogger.h"

namespace online {

void ShowLeaderboardButtonCommand::Execute() {
    foundation::CoreLogger::LogDebug("ShowLeaderboardCommand", "Execute");
    socialService->ShowLeaderboard();
}

void ShowAchievementsCommand::Execute() {
    foundation::CoreLogger::LogDebug("AchievementsButtonCommand", "Execute");
    socialService->ShowAchievements();
}

}  // namespace online
