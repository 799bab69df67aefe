#pragma once
// The teams client as the game sees it. Server operations answer promises that reject with the
// server's answer text (or a message of their own) on failure.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "online/teams/RankChange.h"
#include "online/teams/TeamRecords.h"
#include "platform/ioc/Promise.h"

namespace online {

class ITeamSyncService {
public:
    virtual ~ITeamSyncService() = default;
    virtual ioc::Promise<std::vector<TeamData>> GetTeamsByName(const std::string& namePrefix) = 0;
    virtual ioc::Promise<std::vector<TeamData>> GetTopTeams(bool calcRankChanges) = 0;
    virtual ioc::Promise<std::vector<TeamStateData>> GetTeamTopPlayers() = 0;
    virtual ioc::Promise<RankChange> CheckRankChanges() = 0;
    virtual ioc::Promise<TopData> RefreshTopIds() = 0;
    virtual ioc::Promise<TeamStateData> JoinTeam(const std::string& teamId) = 0;
    virtual ioc::Promise<TeamData> GetTeamData(const std::string& teamId) = 0;
    virtual ioc::Promise<int32_t> UpdateTeamScore(int32_t scoreToAdd) = 0;
    virtual std::chrono::seconds TimeUntilNextTeamScoreReset() = 0;
};

}  // namespace online
