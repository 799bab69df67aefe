/*
 * Sends the current match score to be added to the team's score and only logs the outcome.
 */
#include "online/teams/RefreshTeamStateCommand.h"

#include "engine/Console.h"

namespace online {

void RefreshTeamStateCommand::Execute() {
    eng::Console::Log("RefreshTeamScoreCommand.Execute");
    if (!teamStateModel->PlayerHasATeam()) return;
    const int32_t score = matchStateModel->GetScore();
    if (score <= 0) return;
    // Execute does not wait for the answer. The handlers capture nothing, so they do not need the
    // command to be alive when it arrives.
    teamSyncService->UpdateTeamScore(score).Then(
        [](int32_t teamScore) {
            eng::Console::Log(std::string(Tag) + ": Team state score updated successfully :" +
                              std::to_string(teamScore));
        },
        [](std::exception_ptr) {
            eng::Console::LogWarning(std::string(Tag) + ": Team state score update failed");
        });
}

}  // namespace online
