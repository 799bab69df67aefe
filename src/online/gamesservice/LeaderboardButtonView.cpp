/*
 * Hands the base class's Click a callback that dispatches the leaderboard request.
 */
#include "online/gamesservice/LeaderboardButtonView.h"

namespace online {

void LeaderboardButtonView::OnClick() {
    Click("LeaderBoardButton", [this] { requestShowLeaderboardSignal->Dispatch(); });
}

}  // namespace online
