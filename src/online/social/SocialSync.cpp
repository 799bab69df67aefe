/*
 * Links social network accounts to the server player and fetches friends' scores, through one
 * connection handler that carries one exchange at a time. A connect whose user id is already
 * stored finishes locally; otherwise it waits for the model sync and sends a request, and the
 * answer either stores the id or switches to another player. Scores are requested per level and
 * held back by a saved time stamp. Init comes first, since it creates the handler and sets the
 * routine factory that the requests need.
 */
#include "online/social/SocialSync.h"

#include <charconv>
#include <chrono>
#include <exception>

#include "data/prefs/QxPlayerPrefs.h"
#include "engine/Console.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "foundation/log/CoreLogger.h"
#include "kernel/app/GameApplication.h"
#include "kernel/app/ZarnSettingsData.h"
#include "kernel/tasks/IRoutineFactory.h"
#include "meta/Json.h"
#include "online/connection/PlayerInfoService.h"

namespace online {

namespace {

using RequestType = ConnectionHandler::RequestType;

// Serves both as the field read from the server's answer and as the sync info entry written on a
// user switch.
constexpr const char* kPlayerIdKey = "playerId";
// Must equal SocialStateData::kStateName, because the field found in the answer is stored under
// this same name.
constexpr const char* kSocialStateKey = "socialState";
constexpr const char* kLastStateUpdateKey = "lastStateUpdate";
constexpr std::size_t kLoggedScoresLength = 200;
// 100-nanosecond intervals from 1601-01-01 to 1970-01-01, both UTC.
constexpr int64_t kTicksAtUnixEpoch = 116444736000000000;
// One hour is 3600 seconds of 10,000,000 ticks each.
constexpr int64_t kTicksPerHour = 36000000000;

// Lets an id arrive as text or as a number: "42" and 42 both give the text 42, while null gives an
// empty text.
std::string Text(const meta::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    return meta::DumpJson(value);
}

// The length counts bytes, not characters; the results go to the log.
std::string Shorten(const std::string& text, std::size_t length) {
    return text.size() <= length ? text : text.substr(0, length);
}

// Takes the whole text or nothing: "12" gives 12, while "", "12a", "+5" and a number too large for
// 64 bits give no value.
std::optional<int64_t> Decimal(const std::string& text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The count fits a signed 64-bit integer and can be saved as decimal text; one second after the
// Unix epoch is 116444736010000000.
int64_t NowTicks() {
    const auto sinceEpoch = eng::WallClock::Now().time_since_epoch();
    return kTicksAtUnixEpoch +
           std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>(
               sinceEpoch)
               .count();
}

// The answer as it may be logged: the e-mail address of a returned social state masked.
std::string LoggedAnswer(const std::string& response) {
    // Masking is done on a separately parsed copy, so the response that is processed afterwards
    // keeps its real address.
    meta::Json answer;
    if (!meta::ParseJson(response, answer) || !answer.is_object()) return response;
    auto state = answer.find(kSocialStateKey);
    if (state == answer.end() || !state->is_object() || !state->contains("email")) return response;
    (*state)["email"] = "***";
    return meta::DumpJson(answer);
}

// "0" is what ConnectToNetwork reads as no override, so a missing key leaves the real user id in
// force.
std::string Setting(const foundation::json::DataElementPtr& connection, const char* key) {
    if (!connection->ContainsKey(key)) return "0";
    return foundation::json::DataElement::ToText(connection->Item(key));
}

}  // namespace

SocialSync::SocialSync() = default;
SocialSync::~SocialSync() = default;

void SocialSync::Init() { Init(kernel::GameApplication::Instance()->RoutineFactory()); }

void SocialSync::Init(kernel::IRoutineFactory& routineFactory) {
    Log("SocialSync.Init");
    // Just the address is kept, so the factory has to outlive this object.
    routineFactory_ = &routineFactory;
    _connectionHandler = std::make_unique<ConnectionHandler>();
    // gameDB is handed over here, so it must be injected before Init runs.
    _connectionHandler->Init(gameDB, routineFactory_);
    _loggerModule = foundation::CoreLogger::RegisterModule(Tag);

    const SocialStateData state = socialStateModel->GetState();
    for (SocialNetwork network :
         {SocialNetwork::Facebook, SocialNetwork::GameCenter, SocialNetwork::PlayServices}) {
        const std::string userId = state.GetNetworkUserId(network);
        // A stored id counts as connected from the start, without asking the server.
        _socialConnectionStatus[network] = !userId.empty();
        _socialUserId[network] = userId;
    }

    // Without this configuration section the override ids are left as they are.
    const auto connection = kernel::GameApplication::GetConfiguration("connection");
    if (connection && !connection->IsNull()) {
        _fakeFacebookId = Setting(connection, "fakeSFacebookId");
        _fakeGameCenterId = Setting(connection, "fakeGameCenterId");
        _fakePlayServicesId = Setting(connection, "fakePlayServicesId");
    }
}

// A network with no entry counts as not connected; find is used because operator[] would insert
// one.
bool SocialSync::IsConnected(SocialNetwork network) const {
    const auto it = _socialConnectionStatus.find(network);
    return it != _socialConnectionStatus.end() && it->second;
}

void SocialSync::Log(const std::string& message) const {
    if (logger) {
        logger->Log(Tag, message);
    } else {
        eng::Console::Log(std::string(Tag) + ": " + message);
    }
}

// Connecting

void SocialSync::ConnectToNetwork(SocialConnectData data) {
    std::string id = data.userId;
    // Stays null for a network without a configurable id, which then keeps the id it was given.
    const std::string* fake = nullptr;
    switch (data.network) {
        case SocialNetwork::Facebook:
            fake = &_fakeFacebookId;
            break;
        case SocialNetwork::GameCenter:
            fake = &_fakeGameCenterId;
            break;
        case SocialNetwork::PlayServices:
            fake = &_fakePlayServicesId;
            break;
        default:
            break;
    }
    // With "77" configured, an incoming id "abc" is replaced and "77" is compared, stored and
    // sent; with "0" the id "abc" stays.
    const bool overridden = fake && *fake != "0";
    if (overridden) id = *fake;
    Log(std::string("ConnectToNetwork - network=") + SocialNetworkName(data.network) + " userId=" +
        data.userId + (overridden ? " overridden by the configured id " + id : " (no override)"));
    // Replaced after the log line, which prints the original id beside the override.
    data.userId = id;
    // The lambda owns the data because the routine may run after this call has returned.
    routineFactory_->StartRoutine(
        [this, data = std::move(data)] { return ConnectToNetworkCoro(data); });
}

// The data is taken by value, so it lives in the coroutine's frame across the suspensions below.
eng::Routine SocialSync::ConnectToNetworkCoro(SocialConnectData data) {
    const SocialNetwork network = data.network;
    const std::string networkName = SocialNetworkName(network);
    // Recorded before the request because the response handler gets just the network and reads the
    // id from here.
    _socialUserId[network] = data.userId;
    // An id equal to the stored one needs no request.
    if (socialStateModel->GetNetworkUserId(network) == data.userId) {
        Log("ConnectToNetwork - connected to " + networkName);
        _socialConnectionStatus[network] = true;
        if (data.initiatedByUser && handleSocialServerVerificationSignal) {
            handleSocialServerVerificationSignal->Dispatch(network);
        }
        // This path completes without a started signal, so listeners must accept a completion on
        // its own.
        if (socialSyncCompletedSignal) socialSyncCompletedSignal->Dispatch();
        co_return;
    }
    Log("ConnectToNetworkCoro - attempting to set user id of " + networkName + " to " +
        data.userId);
    Log("ConnectToNetworkCoro - waiting for ModelSync to connect");
    // A time-out here does not stop the connect: the request goes out and ends on its own.
    eng::Routine wait = modelSyncService->WaitForState(SyncLoopState::Connected);
    co_yield std::move(wait);

    Log("ConnectToNetworkCoro - sending request");
    // Read after the wait, so that an id stored in the meantime is taken into account.
    const std::string previous = socialStateModel->GetNetworkUserId(network);
    data.firstTimeConnect = previous.empty();
    Log(std::string("firstTimeConnect= ") + (data.firstTimeConnect ? "True" : "False") +
        " previousUserId=[" + previous + "]");
    // An error, an answer without a player id and a user switch end the exchange without a
    // completed signal from here.
    if (socialSyncStartedSignal) socialSyncStartedSignal->Dispatch();
    // The data is moved into the exchange and must not be read below this call.
    eng::Routine request = Exchange(
        RequestType::ConnectToSocialNetwork,
        [this, network](RequestResult result, const std::string& response) {
            HandleConnectToNetworkResponse(network, result, response);
        },
        {}, std::move(data));
    co_yield std::move(request);
}

// Serialises the connect, friends and scores requests: a later caller checks again each frame
// until the running exchange has ended.
eng::Routine SocialSync::Exchange(ConnectionHandler::RequestType type,
                                  ConnectionHandler::RequestCallback callback, std::string data,
                                  SocialConnectData social) {
    while (exchangeInFlight_) co_yield eng::NextFrame{};
    // No suspension lies between the check and this line, so of several waiting routines the first
    // to resume takes the turn and the rest go on waiting.
    exchangeInFlight_ = true;
    // Made outside the co_yield: GCC 12 mishandles temporaries there.
    eng::Routine request = _connectionHandler->SendRequest(type, std::move(callback),
                                                           std::move(data), std::move(social));
    co_yield std::move(request);
    // Cleared after the request's routine has finished, which lets a waiting exchange start.
    exchangeInFlight_ = false;
}

// Checks the result and the player id before changing anything, then stores a returned social
// state, and lastly compares players to decide between keeping and switching.
void SocialSync::HandleConnectToNetworkResponse(SocialNetwork network, RequestResult result,
                                                const std::string& response) {
    Log("HandleConnectToNetworkResponse (result=" + ConnectionHandler::ResultName(result) +
        ")\nresponse=" + LoggedAnswer(response));
    if (result != RequestResult::Ok) {
        // Request errors are left to the model sync service; the stored ids and connection status
        // stay as they were.
        modelSyncService->HandleErrorResponse(result, response);
        return;
    }
    meta::Json answer;
    if (!meta::ParseJson(response, answer) || !answer.is_object() ||
        Text(answer.value(kPlayerIdKey, meta::Json())).empty()) {
        // Without a player id there is nobody to keep or to switch to.
        eng::Console::LogError(std::string(Tag) +
                               ": HandleConnectToNetworkResponse - the answer names no player, "
                               "the connect is dropped");
        return;
    }
    // Kept as text, so a numeric id in the answer compares equal to the text in the preferences.
    _lastRecievedPlayerId = Text(answer[kPlayerIdKey]);

    if (answer.contains(kSocialStateKey)) {
        Log("Got social update");
        const meta::Json& state = answer[kSocialStateKey];
        // An empty object passes this check but is neither stored nor announced.
        if (!state.is_object()) {
            eng::Console::LogWarning(
                std::string(Tag) + ": the returned social state is no record; kept the stored one");
        } else if (!state.empty()) {
            (void)gameDB->SyncState(kSocialStateKey, meta::DumpJson(state));
            // Sent after the record is written, so that listeners reload the new data.
            if (syncStatesSignal) syncStatesSignal->Dispatch(data::SyncNames{kSocialStateKey});
        }
    }

    // With 15 kept here, an answer of 15 saves the network id, 20 switches the player, and "0"
    // does neither but still completes. With no player kept the default "0" differs from a real
    // id, so that id leads to a switch.
    const std::string current = data::QxPlayerPrefs::GetValue(PlayerInfoService::kPlayerIdKey, "0");
    if (_lastRecievedPlayerId == "0") {
        Log("HandleConnectToNetworkResponse - got \"0\", no action required");
    } else if (current != _lastRecievedPlayerId) {
        Log("HandleConnectToNetworkResponse - got new user id from server: " +
            _lastRecievedPlayerId + ", switching to it from " + current);
        // The early return skips both storing the network id and the completed signal, since the
        // flow is restarted for the other player.
        SwitchUser(_lastRecievedPlayerId);
        return;
    } else {
        Log("HandleConnectToNetworkResponse - got same user id, first time connected to this "
            "network => saving new network user id in state.");
        (void)socialStateModel->SetNetworkUserId(network, _socialUserId[network]);
        // Set whether or not the save succeeded; after a restart of the game the status comes from
        // the stored id again.
        _socialConnectionStatus[network] = true;
    }
    if (socialSyncCompletedSignal) socialSyncCompletedSignal->Dispatch();
}

// The id "0" differs just in the log text; it is saved and passed on like another id.
void SocialSync::SwitchUser(const std::string& playerId) {
    Log(playerId == "0" ? std::string("SwitchUser - staring new game")
                        : "SwitchUser - switching to playerId " + playerId);
    (void)gameDB->SaveSyncInfo(kPlayerIdKey, playerId);
    (void)gameDB->SaveSyncInfo(kLastStateUpdateKey, "");
    // Comes last, so that the restarted flow finds the new player id and a blank last-update entry
    // in the sync info.
    modelSyncService->SwitchUserAndRestartFlow(playerId);
}

// Friends

void SocialSync::RefreshRelationships() {
    // The answer's content is ignored here, but the request still takes its turn among the
    // exchanges.
    routineFactory_->StartRoutine([this] {
        return Exchange(RequestType::RefreshRelationships,
                        [](RequestResult, const std::string&) {});
    });
}

void SocialSync::RefreshRelationsScores(const std::string& levelConfigId) {
    if (!Decimal(levelConfigId)) {
        eng::Console::LogError(
            "SocialSync.RefreshRelationsScores - cannot get score for a non-numeric level config "
            "id. levelConfigId=" +
            levelConfigId);
    }
    // A missing or unreadable time stamp becomes 0, a moment so far back that the interval has
    // passed.
    const int64_t last =
        Decimal(eng::Prefs::GetString(RELATIONS_SCORES_KEY_PREFIX + levelConfigId, "0"))
            .value_or(0);
    // Either reason is enough: no scores held for this level, or an interval that has run out.
    bool due = false;
    if (!relationshipScoreStateModel->GetScores(levelConfigId)) {
        Log("SocialSync.RefreshRelationsScores - No scores found for level");
        due = true;
    }
    // One hour is used without a config model and is also passed to the model as the default.
    const float hours = generalParameterConfigModel ? generalParameterConfigModel->GetFloat(
                                                          RELATIONS_SCORES_REQUEST_INTERVAL, 1.0f)
                                                    : 1.0f;
    // An interval of 0.5 hours is 18000000000 ticks. If the last answer came 20 minutes ago,
    // 12000000000 ticks have passed, so the request is skipped unless the level has no scores.
    if (NowTicks() > last + static_cast<int64_t>(static_cast<double>(hours) * kTicksPerHour)) {
        Log("SocialSync.RefreshRelationsScores - Relations score request interval time passed");
        due = true;
    }
    // With the cooldown off the request goes out whatever the checks above found.
    if (!kernel::ZarnSettingsData::Instance().SocialScoreRefreshCoolDownEnabled()) {
        Log("SocialSync.RefreshRelationsScores - Cooldown is disabled");
    } else if (!due) {
        Log("SocialSync.RefreshRelationsScores - Skipping scores refresh...");
        return;
    }
    Log("SocialSync.RefreshRelationsScores - Attempting to refresh friends scores");
    // The level id is copied into both lambdas, because the request and its answer outlast this
    // call.
    routineFactory_->StartRoutine([this, levelConfigId] {
        return Exchange(
            RequestType::GetRelationshipsScores,
            [this, levelConfigId](RequestResult result, const std::string& response) {
                HandleGetRelationshipsScoresResponse(levelConfigId, result, response);
            },
            levelConfigId);
    });
}

void SocialSync::HandleGetRelationshipsScoresResponse(const std::string& levelConfigId,
                                                      RequestResult result,
                                                      const std::string& response) {
    // The interval starts again whatever the outcome, so a failing server is not asked each time.
    try {
        // The key contains the level id, so each level has its own interval.
        eng::Prefs::SetString(RELATIONS_SCORES_KEY_PREFIX + levelConfigId,
                              std::to_string(NowTicks()));
        eng::Prefs::Save();
    } catch (const std::exception& e) {
        // A failed save is logged and the scores are still processed; the older time stamp may
        // then allow an earlier request.
        eng::Console::LogError(std::string(Tag) + ": the scores time was not saved: " + e.what());
    }
    if (result != RequestResult::Ok) {
        Log("error getting relationships scores");
        return;
    }
    Log("HandleGetRelationshipsScoresResponse (result=" + ConnectionHandler::ResultName(result) +
        ")\nresponse=" + Shorten(response, kLoggedScoresLength));
    meta::Json answer;
    // The scores are expected as a bare array; an object around them is refused here.
    if (!meta::ParseJson(response, answer) || !answer.is_array()) {
        eng::Console::LogWarning("relationships scores response bad format A");
        return;
    }
    const std::string table = RelationshipScoreStateModel::GetTableName();
    std::set<std::string> ids;
    for (const meta::Json& element : answer) {
        // An element that is no object, or whose id is missing or null, yields an empty id and is
        // skipped below without losing the other rows.
        const std::string id = element.is_object() ? Text(element.value("id", meta::Json())) : "";
        if (id.empty()) {
            // A row without an id would be stored under "" and never found again.
            eng::Console::LogWarning(std::string(Tag) +
                                     ": a relationships score without an id is skipped");
            continue;
        }
        const std::string json = meta::DumpJson(element);
        Log("Saving sharedItem: table=" + table + " id=" + id +
            " data=" + Shorten(json, kLoggedScoresLength));
        (void)gameDB->SaveSharedState(table, id, json);
        // The set holds an id once: two rows with id 7 are both passed to the database, but 7 is
        // announced a single time.
        ids.insert(id);
    }
    // An empty array or one without usable ids sends no signals.
    if (ids.empty()) return;
    // Goes out before the scores signal, giving the shared-state listeners their chance to reload
    // the table before listeners for the scores are told.
    if (syncSharedStateSignal) syncSharedStateSignal->Dispatch(data::SyncNames{table});
    if (relationshipsScoresUpdateSignal) relationshipsScoresUpdateSignal->Dispatch(ids);
}

}  // namespace online
