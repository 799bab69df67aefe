#pragma once
// Adds the player's score of the current match to the player's team, when there is a team and a
// positive score.
#include <memory>

#include "economy/match/MatchStateModel.h"
#include "online/teams/ITeamSyncService.h"
#include "online/teams/TeamStateModel.h"
#include "platform/ioc/Command.h"

namespace online {

class RefreshTeamStateCommand : public ioc::Command {
public:
    static constexpr const char* Tag = "RefreshTeamStateCommand";

    template <class I>
    void Inject(I& in) {
        in(teamSyncService);
        in(teamStateModel);
        in(matchStateModel);
    }
    void Execute() override;

    std::shared_ptr<ITeamSyncService> teamSyncService;
    std::shared_ptr<TeamStateModel> teamStateModel;
    std::shared_ptr<economy::MatchStateModel> matchStateModel;
};

}  // namespace online
