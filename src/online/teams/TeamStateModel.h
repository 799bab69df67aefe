#pragma once
// The player's own team, the saved state "teamState". The player has a team when the record's
// team description has an id.
#include <cstdint>
#include <memory>
#include <string>

#include "data/models/StateModel.h"
#include "online/teams/TeamRecords.h"
#include "online/teams/TeamSignals.h"

namespace online {

class TeamStateModel : public data::StateModel<TeamStateData> {
public:
    TeamStateModel() : StateModel("TeamStateModel") {}

    template <class I>
    void Inject(I& in) {
        StateModel::Inject(in);
        in(teamStateUpdatedSignal);
    }

    bool PlayerHasATeam() const { return !_data.teamInfo.id.empty(); }
    const std::string& GetTeamId() const { return _data.teamInfo.id; }
    const std::string& GetTeamCountry() const { return _data.teamInfo.countryId; }
    const std::string& GetTeamName() const { return _data.teamInfo.name; }
    int32_t GetScore() const { return _data.score; }
    const std::string& GetPlayerName() const { return _data.playerName; }
    // The model's own record.
    const TeamStateData& GetState() const { return _data; }

    // Replaces and saves the record, then TeamStateUpdatedSignal.
    bool SetState(const TeamStateData& teamStateData);
    bool SetPlayerName(const std::string& name);
    // Only a higher score is kept (and saved); no signal.
    bool SetScore(int32_t score);

    std::shared_ptr<TeamStateUpdatedSignal> teamStateUpdatedSignal;

protected:
    void PerformAfterSync() override;
};

}  // namespace online
