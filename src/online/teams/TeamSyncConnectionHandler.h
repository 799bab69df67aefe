#pragma once
// The game-server client of the eight team calls: builds each request on the common request frame
// (base address, headers, outcome classification) and retries transient failures (no internet,
// server unreachable, internal server error) up to MaxRequestRetries attempts, RequestFailWaitTime
// apart; the callback runs once, with the last outcome and answer text. Values put into addresses
// are escaped, the AddTeam body goes as UTF-8, and the player's name and picture address are
// masked in the request log. One handler carries one request at a time.
#include <cstdint>
#include <memory>
#include <string>

#include "online/connection/ConnectionHandler.h"
#include "online/social/SocialStateModel.h"
#include "online/teams/TeamRecords.h"

namespace online {

class TeamStateModel;

class TeamSyncConnectionHandler : public ConnectionHandler {
public:
    enum class TeamRequestType : int32_t {
        AddTeam = 1,
        JoinTeam = 2,
        GetTeamsByName = 3,
        GetTeamLeaderboard = 4,
        GetPlayersLeaderboard = 5,
        GetTop = 6,
        GetTeam = 7,
        UpdateScore = 8,
    };

    template <class I>
    void Inject(I& in) {
        ConnectionHandler::Inject(in);
        in(teamStateModel);
        in(socialStateModel);
    }

    // The request with its retries; `score` is read by UpdateScore, `teamData` by AddTeam,
    // JoinTeam, GetTeamLeaderboard, GetPlayersLeaderboard, GetTop and GetTeam, `name` by
    // GetTeamsByName, `flag` by GetTeamLeaderboard.
    [[nodiscard]] eng::Routine SendRequest(TeamRequestType type, RequestCallback callback,
                                           int32_t score, TeamData teamData, std::string name,
                                           bool flag);

    // Single exchanges, no retries.
    [[nodiscard]] eng::Routine SendAddTeamRequest(TeamData teamData);
    [[nodiscard]] eng::Routine SendJoinTeamRequest(TeamData teamData);
    [[nodiscard]] eng::Routine SendGetTeamsByNameRequest(std::string namePrefix);
    [[nodiscard]] eng::Routine SendGetTopTeamsRequest(TeamData teamData, bool calcRankChanges);
    [[nodiscard]] eng::Routine SendGetTopPlayersRequest(TeamData teamData);
    [[nodiscard]] eng::Routine SendGetTopRequest(TeamData teamData);
    [[nodiscard]] eng::Routine SendGetTeamRequest(TeamData teamData);
    [[nodiscard]] eng::Routine SendUpdateScoreRequest(int32_t score);

    // The address of the last request built.
    const std::string& RequestAddress() const { return requestAddress_; }

    std::shared_ptr<TeamStateModel> teamStateModel;
    std::shared_ptr<SocialStateModel> socialStateModel;

private:
    enum class Body { None, OneSpace, Json };

    // "playerName=..&playerImage=.." with the values escaped, or masked for the log.
    std::string PlayerQuery(bool masked) const;
    void BuildAddTeamRequest(bool masked);
    void BuildJoinTeamRequest(const TeamData& teamData, bool masked);
    void BuildGetTeamsByNameRequest(const std::string& namePrefix);
    void BuildGetTopTeamsRequest(bool calcRankChanges);
    void BuildGetTopPlayersRequest(const TeamData& teamData);
    void BuildGetTopRequest(const TeamData& teamData);
    void BuildGetTeamRequest(const TeamData& teamData);
    void BuildUpdateScoreRequest(int32_t score);
    eng::Routine Exchange(std::string logName, std::string loggedAddress, Body body,
                          std::string json = {});
    eng::Routine Attempt(TeamRequestType type, int32_t score, const TeamData& teamData,
                         const std::string& name, bool flag);

    std::string requestAddress_;
};

}  // namespace online
