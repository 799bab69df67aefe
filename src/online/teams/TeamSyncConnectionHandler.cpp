/*
 * Sends the team requests to the game server and repeats those that fail for a passing reason.
 * SendRequest runs the loop: on each turn Attempt picks a Send method, which lets a Build method
 * write requestAddress_ and then hands over to Exchange for the transfer. The address belongs to
 * the handler and not to a request, as do the last result and answer, so one request has to end
 * before the next one starts.
 */
#include "online/teams/TeamSyncConnectionHandler.h"

#include <chrono>

#include "engine/Console.h"
#include "engine/net/WebRequest.h"
#include "foundation/text/UrlEscape.h"
#include "meta/Json.h"
#include "online/teams/TeamStateModel.h"

namespace online {

namespace {
constexpr const char* kTeams = "teams";

// Decides whether SendRequest tries again. Any other result, success included, ends its loop after
// that attempt.
bool IsTeamRetried(ConnectionHandler::RequestResult result) {
    using R = ConnectionHandler::RequestResult;
    return result == R::NoInternet || result == R::CantReachServer ||
           result == R::InternalServerError;
}
}  // namespace

// Without a social state model both values are empty and the query is "playerName=&playerImage=".
// Masking leaves empty values empty, so the log shows that they were missing.
std::string TeamSyncConnectionHandler::PlayerQuery(bool masked) const {
    const std::string name = socialStateModel ? socialStateModel->GetPlayerName() : "";
    const std::string image = socialStateModel ? socialStateModel->GetProfileImage().value : "";
    const auto shown = [masked](const std::string& value) {
        // Escaping keeps a name such as "A&B" one value instead of letting it start another
        // parameter.
        return masked && !value.empty() ? std::string("***") : foundation::EscapeQueryValue(value);
    };
    return "playerName=" + shown(name) + "&playerImage=" + shown(image);
}

void TeamSyncConnectionHandler::BuildAddTeamRequest(bool masked) {
    requestAddress_ = BaseAddress() + kTeams + "?" + PlayerQuery(masked);
}

// For a team id of 42 the masked form ends in "teams/42/players?playerName=***&playerImage=***"
// when both values are set. The id is escaped as a path segment, so a slash in it adds no level to
// the path.
void TeamSyncConnectionHandler::BuildJoinTeamRequest(const TeamData& teamData, bool masked) {
    requestAddress_ = BaseAddress() + kTeams + "/" + foundation::EscapePathSegment(teamData.id) +
                      "/players?" + PlayerQuery(masked);
}

void TeamSyncConnectionHandler::BuildGetTeamsByNameRequest(const std::string& namePrefix) {
    requestAddress_ = BaseAddress() + kTeams + "?query=" + foundation::EscapeQueryValue(namePrefix);
}

void TeamSyncConnectionHandler::BuildGetTopTeamsRequest(bool calcRankChanges) {
    requestAddress_ =
        BaseAddress() + kTeams + "/leaderboard?rankChange=" + (calcRankChanges ? "True" : "False");
}

void TeamSyncConnectionHandler::BuildGetTopPlayersRequest(const TeamData& teamData) {
    requestAddress_ =
        BaseAddress() + kTeams + "/" + foundation::EscapePathSegment(teamData.id) + "/leaderboard";
}

// The country comes from the record passed in, so the caller has to fill teamInfo.countryId as
// well as the id.
void TeamSyncConnectionHandler::BuildGetTopRequest(const TeamData& teamData) {
    requestAddress_ = BaseAddress() + kTeams + "/" + foundation::EscapePathSegment(teamData.id) +
                      "/top?country=" + foundation::EscapeQueryValue(teamData.teamInfo.countryId);
}

void TeamSyncConnectionHandler::BuildGetTeamRequest(const TeamData& teamData) {
    requestAddress_ = BaseAddress() + kTeams + "/" + foundation::EscapePathSegment(teamData.id);
}

// The team is the player's own, taken from the team state model, whereas joining a team or reading
// one uses the record passed in.
void TeamSyncConnectionHandler::BuildUpdateScoreRequest(int32_t score) {
    const std::string teamId = teamStateModel ? teamStateModel->GetTeamId() : "";
    requestAddress_ = BaseAddress() + kTeams + "/" + foundation::EscapePathSegment(teamId) +
                      "/score?score=" + std::to_string(score);
}

// One transfer, without any retry. As a coroutine it can go on after the caller's arguments are
// gone, so it takes its texts by value. It reads requestAddress_ itself, and the address passed in
// is only for the log.
eng::Routine TeamSyncConnectionHandler::Exchange(std::string logName, std::string loggedAddress,
                                                 Body body, std::string json) {
    // The kind of body decides both method and size: Json posts the text, OneSpace posts a single
    // space with size 1, and None becomes a GET with size 0.
    const std::string bytes = body == Body::Json ? json : body == Body::OneSpace ? " " : "";
    // Must run before Headers() is read below, since the size of this body goes into the headers.
    SetHeaders(bytes.size());
    const std::string noBody;
    // The log is given a null body for a GET and an empty one for a POST, so the JSON that is sent
    // never reaches it from here.
    LogRequest(logName, body == Body::None ? nullptr : &noBody, loggedAddress);
    auto www = body == Body::None ? eng::WebRequest::Get(requestAddress_, Headers())
                                  : eng::WebRequest::Post(requestAddress_, bytes, Headers());
    // The cast comes after the multiplication, so fractions of a second survive: a timeout of 2.5
    // would give 2500 ms.
    www->SetTimeout(std::chrono::milliseconds(static_cast<int64_t>(RequestTimeout * 1000)));
    www->Send();
    co_yield std::static_pointer_cast<eng::AsyncOperation>(www);
    // The status can be judged only once the request yielded above has finished; SendRequest then
    // reads the outcome through LastResult.
    co_yield EvaluateRequestStatus(www);
}

eng::Routine TeamSyncConnectionHandler::SendAddTeamRequest(TeamData teamData) {
    // The masked address is built first and the real one last, because Exchange sends whatever
    // requestAddress_ holds. In the other order the server would get asterisks as the player's
    // name.
    BuildAddTeamRequest(true);
    const std::string logged = requestAddress_;
    BuildAddTeamRequest(false);
    return Exchange("AddTeamRequest", logged, Body::Json, meta::ToJsonText(teamData));
}

eng::Routine TeamSyncConnectionHandler::SendJoinTeamRequest(TeamData teamData) {
    BuildJoinTeamRequest(teamData, true);
    const std::string logged = requestAddress_;
    BuildJoinTeamRequest(teamData, false);
    // The team and the player travel in the address, so the body carries no data.
    return Exchange("JoinTeamRequest", logged, Body::OneSpace);
}

eng::Routine TeamSyncConnectionHandler::SendGetTeamsByNameRequest(std::string namePrefix) {
    BuildGetTeamsByNameRequest(namePrefix);
    return Exchange("GetTeamsByNameRequest", requestAddress_, Body::None);
}

// The team record is ignored, as this address depends on the flag alone.
eng::Routine TeamSyncConnectionHandler::SendGetTopTeamsRequest(TeamData, bool calcRankChanges) {
    BuildGetTopTeamsRequest(calcRankChanges);
    return Exchange("GetTopTeamsRequest", requestAddress_, Body::None);
}

eng::Routine TeamSyncConnectionHandler::SendGetTopPlayersRequest(TeamData teamData) {
    BuildGetTopPlayersRequest(teamData);
    return Exchange("GetTopPlayersRequest", requestAddress_, Body::None);
}

eng::Routine TeamSyncConnectionHandler::SendGetTopRequest(TeamData teamData) {
    BuildGetTopRequest(teamData);
    return Exchange("GetTopRequest", requestAddress_, Body::None);
}

eng::Routine TeamSyncConnectionHandler::SendGetTeamRequest(TeamData teamData) {
    BuildGetTeamRequest(teamData);
    return Exchange("GetTeamRequest", requestAddress_, Body::None);
}

eng::Routine TeamSyncConnectionHandler::SendUpdateScoreRequest(int32_t score) {
    BuildUpdateScoreRequest(score);
    return Exchange("UpdateScoreRequest", requestAddress_, Body::OneSpace);
}

// Starts a single try. Each type uses only some of the arguments: the score matters to UpdateScore
// alone, and the name to GetTeamsByName alone.
eng::Routine TeamSyncConnectionHandler::Attempt(TeamRequestType type, int32_t score,
                                                const TeamData& teamData, const std::string& name,
                                                bool flag) {
    switch (type) {
        case TeamRequestType::AddTeam:
            return SendAddTeamRequest(teamData);
        case TeamRequestType::JoinTeam:
            return SendJoinTeamRequest(teamData);
        case TeamRequestType::GetTeamsByName:
            return SendGetTeamsByNameRequest(name);
        case TeamRequestType::GetTeamLeaderboard:
            return SendGetTopTeamsRequest(teamData, flag);
        case TeamRequestType::GetPlayersLeaderboard:
            return SendGetTopPlayersRequest(teamData);
        case TeamRequestType::GetTop:
            return SendGetTopRequest(teamData);
        case TeamRequestType::GetTeam:
            return SendGetTeamRequest(teamData);
        case TeamRequestType::UpdateScore:
            break;
    }
    // Serves UpdateScore, which leaves the switch by its break, and gives the function a return
    // value on every path.
    return SendUpdateScoreRequest(score);
}

// The arguments are held by value because they are needed again on each try, long after the caller
// has moved on.
eng::Routine TeamSyncConnectionHandler::SendRequest(TeamRequestType type, RequestCallback callback,
                                                    int32_t score, TeamData teamData,
                                                    std::string name, bool flag) {
    for (int attempt = 1;; ++attempt) {
        // Address and headers are built anew on every try, so a retry picks up a player name or
        // own team that changed during the wait.
        co_yield Attempt(type, score, teamData, name, flag);
        if (!IsTeamRetried(LastResult())) break;
        // The limit counts all tries, not just the repeats: with a limit of 3 there are three
        // sends and two waits. The first request goes out whatever the limit is.
        if (attempt >= MaxRequestRetries) {
            eng::Console::Log("Failed to perform request " + std::to_string(MaxRequestRetries) +
                              " times. Canceling request.");
            break;
        }
        co_yield eng::Seconds{RequestFailWaitTime};
    }
    // Called once per request, after the last try, with either success or the final failure. An
    // empty callback is allowed.
    if (callback) callback(LastResult(), LastAnswer());
}

}  // namespace online
