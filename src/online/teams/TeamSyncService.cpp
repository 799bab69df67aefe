/*
 * Turns team operations into server requests whose outcomes come back through promises. Requests
 * pass through Send, which starts a routine on the chosen handler, reads the JSON answer and
 * settles the promise; two operations first wait for a country code. Joining a team writes the
 * answer into the shared team state, from which later requests take the team id. Scores answered
 * to GetTeamData and UpdateTeamScore are stored in the player prefs and then signalled to
 * listeners. Init must run before the reset countdown is asked for if a configured reset time is
 * to count.
 */
#include "online/teams/TeamSyncService.h"

#include <cstdio>
#include <optional>

#include "data/prefs/QxPlayerPrefs.h"
#include "engine/Console.h"
#include "foundation/log/StringLoggingExtensions.h"
#include "meta/Json.h"
#include "online/sync/ServerTime.h"

namespace online {

const std::string TeamSyncService::Tag = foundation::StringLoggingExtensions::Colored(
    foundation::StringLoggingExtensions::Bold("TeamSyncService"), "teal");

namespace {
// Gives back a promise that has already failed, so a missing precondition reaches the caller the
// same way as a failed request.
template <class T>
ioc::Promise<T> Rejected(const std::string& message) {
    ioc::Promise<T> promise;
    promise.Reject(message);
    return promise;
}

// The prefix must end inside an open bracket, as in "(result=", because the closing one is added
// here after the outcome's name.
void LogAnswer(const char* prefix, ConnectionHandler::RequestResult result,
               const std::string& answer) {
    eng::Console::Log(TeamSyncService::Tag + ": " + prefix + ConnectionHandler::ResultName(result) +
                      ")\nresponse=" + std::to_string(answer.size()) + " bytes");
}

// "hh:mm:ss" as a span within a day; nothing when the text is not of that form.
std::optional<std::chrono::seconds> ParseTimeOfDay(const std::string& text) {
    int h = 0, m = 0, s = 0;
    char end = 0;
    // The final %c detects trailing text: "06:30:00" converts three items and passes, while
    // "06:30:00x" converts four and is turned down.
    if (std::sscanf(text.c_str(), "%2d:%2d:%2d%c", &h, &m, &s, &end) != 3) return std::nullopt;
    // A sign counts as one of the two characters of %2d, so "-1:00:00" gets as far as this check,
    // as does "24:00:00"; both give nothing.
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return std::nullopt;
    return std::chrono::hours(h) + std::chrono::minutes(m) + std::chrono::seconds(s);
}
}  // namespace

void TeamSyncService::Init() {
    // Without injected parameters resetTime keeps its default, which is the same midnight as the
    // fallback here.
    if (generalParameters) resetTime = generalParameters->GetString("TeamsResetTime", "00:00:00");
}

// The prefix is kept as a bare pointer until the answer arrives, so it must be a string literal or
// live as long. R is the record read from the answer and T what the caller receives; they differ
// when only part of the record is wanted.
template <class R, class T, class OnOk, class Result, class Failure>
ioc::Promise<T> TeamSyncService::Send(TeamSyncConnectionHandler& handler, Type type,
                                      const char* prefix, TeamData teamData, std::string name,
                                      int32_t score, bool flag, OnOk onOk, Result result,
                                      Failure failure) {
    ioc::Promise<T> promise;
    auto callback = [promise, prefix, onOk, result, failure](
                        ConnectionHandler::RequestResult outcome,
                        const std::string& answer) mutable {
        LogAnswer(prefix, outcome, answer);
        if (outcome != ConnectionHandler::RequestResult::Ok) return promise.Reject(failure(answer));
        R record{};
        std::string error;
        if (!meta::FromJsonText(answer, record, &error)) {
            return promise.Reject("unreadable answer: " + error);
        }
        // Side effects come before Resolve, so whoever waits on the promise already sees the
        // updated team state or stored score.
        onOk(record);
        promise.Resolve(result(record));
    };
    routineRunner->StartRoutine(handler.SendRequest(type, std::move(callback), score,
                                                    std::move(teamData), std::move(name), flag));
    return promise;
}

namespace {
// Ready-made arguments for Send: Same resolves with the whole record and so needs R and T to be
// the same type, Nothing adds no side effect, and AnswerText rejects with the server's own text.
auto Same = [](const auto& record) { return record; };
auto Nothing = [](const auto&) {};
auto AnswerText = [](const std::string& answer) { return answer; };
}  // namespace

ioc::Promise<std::vector<TeamData>> TeamSyncService::GetTeamsByName(const std::string& namePrefix) {
    return Send<std::vector<TeamData>, std::vector<TeamData>>(
        *connectionHandler, Type::GetTeamsByName, "HandleGetTeamsByNameResponse (result=", {},
        namePrefix, 0, false, Nothing, Same, AnswerText);
}

ioc::Promise<std::vector<TeamData>> TeamSyncService::GetTopTeams(bool calcRankChanges) {
    return regionalService->GetCountryCode().Then([this, calcRankChanges](const std::string& code) {
        eng::Console::Log(Tag + ": CountryCode :" + code);
        return Send<std::vector<TeamData>, std::vector<TeamData>>(
            *topTeamsConnectionHandler, Type::GetTeamLeaderboard,
            "HandleGetTopTeamsResponse (result=", CreateTeamData(code), "", 0, calcRankChanges,
            Nothing, Same, AnswerText);
    });
}

ioc::Promise<std::vector<TeamStateData>> TeamSyncService::GetTeamTopPlayers() {
    // Without a team the address would name no team ("teams//leaderboard").
    if (!teamStateModel->PlayerHasATeam()) return Rejected<std::vector<TeamStateData>>(kNoTeam);
    TeamData team;
    team.id = teamStateModel->GetTeamId();
    return Send<std::vector<TeamStateData>, std::vector<TeamStateData>>(
        *connectionHandler, Type::GetPlayersLeaderboard,
        "HandleGetTopPlayersResponse (result=", team, "", 0, false, Nothing, Same, AnswerText);
}

ioc::Promise<RankChange> TeamSyncService::CheckRankChanges() {
    return Rejected<RankChange>("not implemented");
}

ioc::Promise<TopData> TeamSyncService::RefreshTopIds() {
    // Checked before the country lookup, so a player without a team starts neither the lookup nor
    // the request.
    if (!teamStateModel->PlayerHasATeam()) return Rejected<TopData>(kNoTeam);
    return regionalService->GetCountryCode().Then([this](const std::string& code) {
        eng::Console::Log(Tag + ": CountryCode :" + code);
        return Send<TopData, TopData>(*connectionHandler, Type::GetTop,
                                      "HandleRefreshTopIdsResponse (result=", CreateTeamData(code),
                                      "", 0, false, Nothing, Same, AnswerText);
    });
}

ioc::Promise<TeamStateData> TeamSyncService::JoinTeam(const std::string& teamId) {
    TeamData team;
    // An empty id is sent as "0", which keeps the request's team id from being blank.
    team.id = teamId.empty() ? "0" : teamId;
    return Send<TeamStateData, TeamStateData>(
        *connectionHandler, Type::JoinTeam, "HandleJoinTeamResponse (result=", team, "", 0, false,
        [this](const TeamStateData& joined) { (void)teamStateModel->SetState(joined); }, Same,
        AnswerText);
}

// When the request fails, the promise rejects with the last stored team score as text instead of
// the server's answer: after a stored 120 the rejection reads "120", and with nothing stored "0".
// An Ok answer that cannot be read still rejects with the parse error.
ioc::Promise<TeamData> TeamSyncService::GetTeamData(const std::string& teamId) {
    TeamData team;
    team.id = teamId;
    return Send<TeamData, TeamData>(
        *notificationConnectionHandler, Type::GetTeam, "HandleGetTeamDataResponse (result=", team,
        "", 0, false,
        [this](const TeamData& answered) { NotifyTeamScoreIsUpdated(answered.score); }, Same,
        [](const std::string&) {
            return std::to_string(data::QxPlayerPrefs::GetValue(kTeamScorePref, 0));
        });
}

// Resolves with the score the server answers, not with a sum made here: adding 5 and being
// answered 125 resolves with 125.
ioc::Promise<int32_t> TeamSyncService::UpdateTeamScore(int32_t scoreToAdd) {
    if (!teamStateModel->PlayerHasATeam()) return Rejected<int32_t>(kNoTeam);
    return Send<TeamScore, int32_t>(
        *topTeamsConnectionHandler, Type::UpdateScore, "HandleUpdateTeamScoreResponse (result=", {},
        "", scoreToAdd, false,
        [this](const TeamScore& answered) { NotifyTeamScoreIsUpdated(answered.score); },
        [](const TeamScore& answered) { return answered.score; }, AnswerText);
}

// Works in UTC whole seconds. With a reset at 06:00:00, 05:00:00 gives 3600 seconds and 07:00:00
// gives 82800, the 23 hours to tomorrow's reset. A reset time that does not parse counts as
// midnight.
std::chrono::seconds TeamSyncService::TimeUntilNextTeamScoreReset() {
    using namespace std::chrono;
    const auto reset = ParseTimeOfDay(resetTime).value_or(seconds(0));
    const auto now = floor<seconds>(ServerTime::ToUtc(serverTime->GetLocalTime()));
    const auto dayStart = floor<days>(now);
    auto next = dayStart + reset;
    // The comparison is strict, so at the very second of the reset the result is zero and the next
    // day's reset counts from one second later.
    if (now - dayStart > reset) next += days(1);
    return duration_cast<seconds>(next - now);
}

TeamData TeamSyncService::CreateTeamData(const std::string&) const {
    TeamData team;
    team.id = teamStateModel->GetTeamId();
    team.teamInfo.countryId = teamStateModel->GetTeamCountry();
    return team;
}

// The score is stored before the signal goes out, so a listener that reads the pref finds the new
// value. The signal is optional; the score is stored without it too.
void TeamSyncService::NotifyTeamScoreIsUpdated(int32_t teamScore) {
    data::QxPlayerPrefs::SetValue(kTeamScorePref, teamScore);
    if (teamScoreUpdatedSignal) teamScoreUpdatedSignal->Dispatch(teamScore);
}

}  // namespace online
