#pragma once
// The teams client: each server operation starts its request on one of three team handlers (one
// request at a time on each) and answers a promise. An Ok answer that does not read as the
// expected record rejects. Operations that need the player's team reject unsent without one.
// Answers are logged by outcome and length, never by content.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/models/GeneralParameterConfigModel.h"
#include "kernel/interfaces/IGameClock.h"
#include "kernel/tasks/IRoutineRunner.h"
#include "online/teams/ITeamSyncService.h"
#include "online/teams/RegionalService.h"
#include "online/teams/TeamSignals.h"
#include "online/teams/TeamStateModel.h"
#include "online/teams/TeamSyncConnectionHandler.h"

namespace online {

class TeamSyncService : public ITeamSyncService {
public:
    struct TeamScore {
        int32_t score = 0;
        template <class V>
        void Fields(V& v) {
            v("score", score);
        }
    };

    static const std::string Tag;
    static constexpr const char* kTeamScorePref = "TeamScore";
    static constexpr const char* kNoTeam =
        "Error : Attempted to update team score before a team was joined";

    template <class I>
    void Inject(I& in) {
        in(teamStateModel);
        in(connectionHandler);
        in(notificationConnectionHandler);
        in(topTeamsConnectionHandler);
        in(routineRunner);
        in(regionalService);
        in(serverTime);
        in(generalParameters);
        in(rankChangedSignal);
        in(teamScoreUpdatedSignal);
    }
    void PostConstruct() { Init(); }
    void Init();

    ioc::Promise<std::vector<TeamData>> GetTeamsByName(const std::string& namePrefix) override;
    ioc::Promise<std::vector<TeamData>> GetTopTeams(bool calcRankChanges) override;
    ioc::Promise<std::vector<TeamStateData>> GetTeamTopPlayers() override;
    // Nothing computes rank changes: rejects at once.
    ioc::Promise<RankChange> CheckRankChanges() override;
    ioc::Promise<TopData> RefreshTopIds() override;
    ioc::Promise<TeamStateData> JoinTeam(const std::string& teamId) override;
    ioc::Promise<TeamData> GetTeamData(const std::string& teamId) override;
    ioc::Promise<int32_t> UpdateTeamScore(int32_t scoreToAdd) override;
    std::chrono::seconds TimeUntilNextTeamScoreReset() override;

    std::shared_ptr<TeamStateModel> teamStateModel;
    std::shared_ptr<TeamSyncConnectionHandler> connectionHandler;
    std::shared_ptr<TeamSyncConnectionHandler> notificationConnectionHandler;
    std::shared_ptr<TeamSyncConnectionHandler> topTeamsConnectionHandler;
    std::shared_ptr<kernel::IRoutineRunner> routineRunner;
    std::shared_ptr<RegionalService> regionalService;
    std::shared_ptr<kernel::IGameClock> serverTime;
    std::shared_ptr<data::GeneralParameterConfigModel> generalParameters;
    std::shared_ptr<RankChangedSignal> rankChangedSignal;
    std::shared_ptr<TeamScoreUpdatedSignal> teamScoreUpdatedSignal;
    std::string resetTime = "00:00:00";

private:
    using Type = TeamSyncConnectionHandler::TeamRequestType;

    // Starts the request; on Ok reads the answer as R, runs `onOk` with it, then resolves with
    // what `result` gives; any other outcome rejects with `failure(answer)`.
    template <class R, class T, class OnOk, class Result, class Failure>
    ioc::Promise<T> Send(TeamSyncConnectionHandler& handler, Type type, const char* prefix,
                         TeamData teamData, std::string name, int32_t score, bool flag, OnOk onOk,
                         Result result, Failure failure);
    TeamData CreateTeamData(const std::string& countryCode) const;
    void NotifyTeamScoreIsUpdated(int32_t teamScore);
};

}  // namespace online
