/*
 * Moves game data between the local database and the game server through a small state machine:
 * log in, download, stay connected and upload, or sit on hold after an error. Response handlers
 * set syncState_, and the running flow, either the continuous loop or one on-demand pass, reads it
 * to choose the next step. Requests go through Exchange one at a time. Init has to run first,
 * because it sets the routine factory and the handler. A download stores its rows before it
 * announces them, and an upload remembers the rows it took so that the answer can settle their
 * status.
 */
#include "online/sync/ModelSyncService.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "data/prefs/QxPlayerPrefs.h"
#include "engine/Console.h"
#include "foundation/log/StringLoggingExtensions.h"
#include "kernel/app/GameApplication.h"
#include "kernel/tasks/IRoutineFactory.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "online/connection/Base64Data.h"
#include "online/connection/PlayerInfoService.h"
#include "online/connection/ServerErrorData.h"
#include "online/sync/ReceivedRecords.h"

namespace online {

using RequestType = ConnectionHandler::RequestType;

// Shared by all instances. While true, TryConnectToServer skips the server and UploadConfigJson
// may send; while false it is the other way round.
bool ModelSyncService::s_uploadMode = false;

// What one upload took from the database.
struct ModelSyncService::Carried : data::SyncUpdates {};

namespace {

constexpr const char* kMasked = "***";
// Written over both state marks when the player is switched, so that the previous player's marks
// do not carry over to the next one.
constexpr const char* kSwitchMark = "2015-01-01T12:00:00Z";

// The length counts bytes and the suffix comes on top of it, so a cut text ends up longer than
// length.
std::string Shorten(const std::string& text, std::size_t length) {
    return text.size() <= length ? text : text.substr(0, length) + "... TRUNCATED";
}

// Gives a string without its JSON quotes and null as an empty text; other values are dumped, so
// the number 42 becomes "42".
std::string Text(const meta::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    return meta::DumpJson(value);
}

// The whole text has to be the number: "-12" gives -12, while "12a" stops at the "a" and gives
// nothing, as do an empty text, a leading space and a value beyond 64 bits.
std::optional<int64_t> Decimal(const std::string& text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Takes a JSON integer or a decimal string, so 42 and "42" give the same result. A fraction, a
// boolean or null gives nothing. Unsigned numbers are tested first because is_number_integer is
// true for them as well.
std::optional<int64_t> Integer(const meta::Json& value) {
    if (value.is_number_unsigned()) {
        // Read as signed, a number beyond the signed range would come out wrapped.
        const auto number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return std::nullopt;
        return static_cast<int64_t>(number);
    }
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_string()) return Decimal(value.get<std::string>());
    return std::nullopt;
}

// The login answer with its token masked.
std::string MaskToken(const std::string& response) {
    meta::Json json;
    if (!meta::ParseJson(response, json) || !json.is_object() || !json.contains("token"))
        return response;
    // Only the copy made for the log is changed; HandleLoginResponse parses the untouched response
    // again to get the real token.
    json["token"] = kMasked;
    return meta::DumpJson(json);
}

std::string Join(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

ModelSyncService::ModelSyncService() = default;
ModelSyncService::~ModelSyncService() = default;

void ModelSyncService::Warn(const std::string& message) const {
    eng::Console::LogWarning(std::string(Tag) + ": " + message);
}

// A missing key or a value of another type counts as no, so the string "true" does not set off a
// full upload.
bool ModelSyncService::FullSyncAsked(const meta::Json& answer) const {
    if (!answer.contains("runFullSync")) return false;
    if (answer["runFullSync"].is_boolean()) return answer["runFullSync"].get<bool>();
    Warn("\"runFullSync\" is no boolean; ignored");
    return false;
}

void ModelSyncService::Log(const std::string& message) const {
    using namespace foundation;
    eng::Console::Log(
        StringLoggingExtensions::Bold(StringLoggingExtensions::Colored(Tag, Colors::teal)) + ": " +
        message);
}

void ModelSyncService::Init() { Init(kernel::GameApplication::Instance()->RoutineFactory()); }

// Needs gameDB injected beforehand, as the handler receives it here. The factory is kept as a
// plain pointer and has to outlive this service.
void ModelSyncService::Init(kernel::IRoutineFactory& routineFactory) {
    routineFactory_ = &routineFactory;
    handler_ = std::make_unique<ConnectionHandler>();
    handler_->Init(gameDB, routineFactory_);
    initialised_ = true;
}

// The routine holds a bare this, so the service has to outlive the routines it starts.
void ModelSyncService::Start(eng::Routine (ModelSyncService::*routine)()) {
    routineFactory_->StartRoutine([this, routine] { return (this->*routine)(); });
}

void ModelSyncService::StartFlow(bool upload) {
    routineFactory_->StartRoutine([this, upload] { return OnDemandFlow(upload); });
}

// Runs as a routine of its own, so a response handler can call it while its own request still
// counts as in flight; TrySyncData then waits for its turn.
void ModelSyncService::StartUpload() { Start(&ModelSyncService::TrySyncData); }

void ModelSyncService::SetState(SyncLoopState state) { syncState_ = state; }

// Resolving means that the connection attempt is over, not that it succeeded: the time-out, the
// upload mode and the Off type resolve too. A failed request does not resolve by itself; the
// waiting caller is then released by WaitForState.
void ModelSyncService::ResolveConnect() { connectPromise_.Resolve(); }

// Connecting

ioc::Promise<> ModelSyncService::TryConnectToServer() {
    if (!initialised_) {
        ResolveConnect();
        return connectPromise_;
    }
    if (s_uploadMode) {
        Log("Running in upload mode - skipping connection with the server...");
        ResolveConnect();
        return connectPromise_;
    }
    // There are two different defaults. A missing "syncType" key runs as Continuous through
    // typeText below, while a key with an unknown name logs an error and stays on the OnDemand set
    // here.
    syncType_ = SyncType::OnDemand;
    const auto connection = kernel::GameApplication::GetConfiguration("connection");
    auto has = [&](const char* key) {
        return connection && !connection->IsNull() && connection->ContainsKey(key);
    };
    const std::string typeText =
        has("syncType") ? foundation::json::DataElement::ToText(connection->Item("syncType"))
                        : "Continuous";
    // A setting that does not convert must not stop the connection: the error is logged, values
    // assigned before it stay, and the flow still starts.
    try {
        if (has("syncLoopLength"))
            loopLength_ =
                foundation::json::DataElement::ToFloat(connection->Item("syncLoopLength"));
        if (has("syncEnabled") &&
            !foundation::json::DataElement::ToBool(connection->Item("syncEnabled")))
            dataSyncEnabled_ = false;
    } catch (const std::exception& error) {
        eng::Console::LogError(std::string(Tag) +
                               ": the connection settings do not read: " + error.what());
    }
    if (const auto type = ParseSyncType(typeText)) {
        syncType_ = *type;
    } else {
        eng::Console::LogError(
            std::string(Tag) +
            ": Wrong configuraton in connection config file, the syncType key is not of the type "
            "SyncType \n Message received:no sync type is named \"" +
            typeText + "\"");
    }
    holdWait_ = holdRetryWait;
    // With the type Off no routine is started and nothing is sent, but the caller's promise still
    // resolves.
    if (syncType_ == SyncType::Off) {
        ResolveConnect();
        return connectPromise_;
    }
    // The watcher runs beside the flow and not inside it, so a request that hangs or a flow on
    // hold cannot keep the promise open beyond the time-out.
    routineFactory_->StartRoutine([this] { return WaitForState(SyncLoopState::Connected); });
    if (syncType_ == SyncType::Continuous) {
        Start(&ModelSyncService::AsyncLoop);
    } else {
        StartFlow(false);
    }
    return connectPromise_;
}

// The time-out is loopLength_, counted in whole one-second waits. With 2.5 the checks at 0, 1 and
// 2 pass and the loop ends after 3 seconds; with 0 or less it does not wait at all.
eng::Routine ModelSyncService::WaitForState(SyncLoopState target) {
    Log(std::string("Waiting for state=") + SyncLoopStateName(target) +
        " (current=" + SyncLoopStateName(syncState_) + ")");
    int waited = 0;
    while (syncState_ != target && static_cast<float>(waited) < loopLength_) {
        co_yield eng::Seconds{1};
        ++waited;
    }
    Log(std::string("ModelSyncService state: ") + SyncLoopStateName(syncState_) +
        " Waited for state=" + SyncLoopStateName(target) + " " + std::to_string(waited) +
        " seconds.");
    // The state is tested again instead of the count, so reaching the target during the last
    // second still counts as success.
    if (syncState_ != target) {
        // From here on DropsLateAnswer refuses on-demand answers and OnDemandFlow ends its loop.
        // The completed signal goes out for a time-out as well, so a listener cannot take it as
        // proof that data arrived.
        timedOut_ = true;
        Log("ModelSync - Timing out...");
        ResolveConnect();
        if (modelSyncCompletedSignal) modelSyncCompletedSignal->Dispatch();
    }
}

// Sleeps in steps of at most one second, so that a state set elsewhere, such as by a user switch,
// is noticed soon. A wait of 2.5 seconds runs as 1, 1 and 0.5.
eng::Routine ModelSyncService::WaitWhileInState(float seconds, SyncLoopState state) {
    timedOut_ = false;
    while (seconds > 0 && syncState_ == state) {
        const float step = std::min(seconds, 1.0f);
        co_yield eng::Seconds{step};
        seconds -= step;
    }
}

// The login and download handlers ask this before they change anything. HandleSyncResponse does
// not, because the rows an upload carried need their status settled however late the answer comes.
bool ModelSyncService::DropsLateAnswer() const {
    // The on-demand flow stops at the time-out; the continuous loop goes on from a late answer
    // instead of sending the same request again.
    return timedOut_ && syncType_ != SyncType::Continuous;
}

// The flows

eng::Routine ModelSyncService::AsyncLoop() {
    // Each pass runs the step for the current state, and the response handler of that step sets
    // the state for the next pass.
    while (keepRunning_) {
        switch (syncState_) {
            case SyncLoopState::LoggingIn:
                co_yield Login();
                break;
            case SyncLoopState::GettingSync:
                co_yield GetData();
                break;
            case SyncLoopState::Connected:
                co_yield WaitWhileInState(5, SyncLoopState::Connected);
                // The state may have changed during the wait, for example through a failed
                // GetServerTime, and an upload belongs to the connected state only.
                if (syncState_ == SyncLoopState::Connected) co_yield TrySyncData();
                break;
            case SyncLoopState::DisconnectedOnHold:
                co_yield WaitWhileInState(holdWait_, SyncLoopState::DisconnectedOnHold);
                if (syncState_ == SyncLoopState::DisconnectedOnHold) {
                    // The wait doubles up to the maximum while attempts keep failing. If the first
                    // wait were 5 and the maximum 30, the waits would be 5, 10, 20, 30 and 30
                    // seconds. A successful login, download or upload sets it back to
                    // holdRetryWait.
                    holdWait_ = std::min(holdWait_ * 2, holdRetryWaitMax);
                    Resume();
                }
                break;
        }
        // Gives up the frame on every pass, so that a step which ends without waiting cannot keep
        // the loop spinning.
        co_yield eng::NextFrame{};
    }
}

eng::Routine ModelSyncService::OnDemandFlow(bool upload) {
    timedOut_ = false;
    // A hold ends this flow without a retry; the next SyncData call resumes it. The time-out is
    // tested too because a dropped answer leaves the state as it was, and the loop would otherwise
    // send the same request again.
    while (syncState_ != SyncLoopState::Connected &&
           syncState_ != SyncLoopState::DisconnectedOnHold && !timedOut_) {
        if (syncState_ == SyncLoopState::LoggingIn) {
            co_yield Login();
        } else {
            co_yield GetData();
        }
    }
    // Runs only when the login and download got through; after a hold or a time-out the outdated
    // rows are left untouched for a later upload.
    if (upload && syncState_ == SyncLoopState::Connected) co_yield TrySyncData();
}

void ModelSyncService::Resume() {
    // An expired token, or a flow that never got its download, starts again with the login.
    const bool relogin =
        disconnectReason_ == FlowDisconnectReason::ExpiredToken || !loggedIn_ || loginAfterHold_;
    Log(std::string("Resuming after hold (reason=") +
        std::to_string(static_cast<int>(disconnectReason_)) + ")");
    // Without a new login the state goes straight back to Connected: the earlier download still
    // stands, and the next upload shows whether the server can be reached.
    SetState(relogin ? SyncLoopState::LoggingIn : SyncLoopState::Connected);
}

// Starts no routine itself. A running AsyncLoop picks up the new state on its next pass.
void ModelSyncService::Restart() {
    SetState(SyncLoopState::LoggingIn);
    if (modelSyncStartSignal) modelSyncStartSignal->Dispatch();
}

// Replaces the stored token, both state marks and the player id before the flow starts, so that
// its login already finds the new player's values. The flow begins with Login because the state is
// set to LoggingIn, and it ends with an upload.
void ModelSyncService::SwitchUserAndRestartFlow(const std::string& playerId) {
    SetState(SyncLoopState::LoggingIn);
    if (gameDB) {
        (void)gameDB->SaveSyncInfo("token", "");
        (void)gameDB->SaveSyncInfo("lastStateUpdate", kSwitchMark);
        (void)gameDB->SaveSyncInfo("lastSharedStateUpdate", kSwitchMark);
    }
    data::QxPlayerPrefs::SetValue(kSwitchPlayerInProgress, 1);
    data::QxPlayerPrefs::SetValue(PlayerInfoService::kPlayerIdKey, playerId);
    timedOut_ = false;
    if (modelSyncStartSignal) modelSyncStartSignal->Dispatch();
    StartFlow(true);
}

// Begins at the download, so the stored token and player id stay in use; SwitchUserAndRestartFlow
// is the variant that logs in again.
void ModelSyncService::RestartFlow(bool upload) {
    SetState(SyncLoopState::GettingSync);
    if (modelSyncStartSignal) modelSyncStartSignal->Dispatch();
    StartFlow(upload);
}

// Requests

eng::Routine ModelSyncService::Exchange(RequestType type,
                                        ConnectionHandler::RequestCallback callback,
                                        std::string data, std::string uploadTable) {
    while (exchangeInFlight_) co_yield eng::NextFrame{};
    // No co_yield stands between the test above and this line, so two waiting routines cannot both
    // see the flag clear and send together.
    exchangeInFlight_ = true;
    // Made outside the co_yield: GCC 12 mishandles temporaries there.
    eng::Routine request = handler_->SendRequest(type, std::move(callback), std::move(data),
                                                 SocialConnectData{}, std::move(uploadTable));
    co_yield std::move(request);
    // Reached once the request routine has ended. Later exchanges and uploads wait on this flag,
    // so a new way out of this routine has to clear it as well.
    exchangeInFlight_ = false;
}

eng::Routine ModelSyncService::Login() {
    Log("TryLogin");
    // The old token is emptied before the request, so a login that fails does not leave it behind.
    if (gameDB) (void)gameDB->SaveSyncInfo("token", "");
    eng::Routine step =
        Exchange(RequestType::Login, [this](RequestResult result, const std::string& text) {
            HandleLoginResponse(result, text);
        });
    co_yield std::move(step);
}

void ModelSyncService::HandleLoginResponse(RequestResult result, const std::string& response) {
    if (DropsLateAnswer()) {
        eng::Console::LogWarning(std::string(Tag) + ": login answer after the time-out dropped");
        return;
    }
    Log("HandleLoginResponse (result=" + ConnectionHandler::ResultName(result) +
        ")\nresponse=" + Shorten(MaskToken(response), 300));
    if (result != RequestResult::Ok) {
        HandleErrorResponse(result, response);
        return;
    }
    meta::Json answer;
    const auto playerId = meta::ParseJson(response, answer) && answer.is_object()
                              ? Integer(answer.value("playerId", meta::Json()))
                              : std::nullopt;
    // A player id implies that the answer parsed as an object, so the key lookups after it are
    // valid. A missing "playerId" reads as null and yields no id.
    if (!playerId || !answer.contains("token") || !answer["token"].is_string()) {
        eng::Console::LogError(std::string(Tag) + ": the login answer has no player id or token");
        // An Ok answer without usable content is handled like a server error, which puts the flow
        // on hold instead of letting it go on without a token.
        HandleErrorResponse(RequestResult::InternalServerError, response);
        return;
    }
    Log("Got playerId:" + std::to_string(*playerId));
    Log(std::string("Got token:") + kMasked);
    data::QxPlayerPrefs::SetValue(PlayerInfoService::kPlayerIdKey, std::to_string(*playerId));
    if (gameDB) (void)gameDB->SaveSyncInfo("token", answer["token"].get<std::string>());
    holdWait_ = holdRetryWait;
    loginAfterHold_ = false;
    // Set after the id and the token are stored, because this state is what makes the flow send
    // the download request.
    SetState(SyncLoopState::GettingSync);
}

eng::Routine ModelSyncService::GetData() {
    Log("TryGetPlayerData");
    eng::Routine step =
        Exchange(RequestType::GetData, [this](RequestResult result, const std::string& text) {
            HandleGetDataResponse(result, text);
        });
    co_yield std::move(step);
}

// A key the answer leaves out keeps its stored value, while a key that is present but null is
// stored as an empty text.
void ModelSyncService::UpdateSyncInfo(const meta::Json& answer) {
    auto store = [&](const char* key, const char* line) {
        if (!answer.contains(key)) return;
        const std::string value = Text(answer[key]);
        Log(line + value);
        if (gameDB) (void)gameDB->SaveSyncInfo(key, value);
    };
    store("lastStateUpdate", "Got lastStateUpdate:");
    if (answer.contains("lastConfigUpdate")) {
        store("lastConfigUpdate", "Got lastConfigUpdate:");
        if (serverTime) (void)serverTime->Set(Text(answer["lastConfigUpdate"]));
    }
    store("lastSharedStateUpdate", "Got lastSharedStateUpdate:");
    store("createdDate", "Got createdDate:");
    if (answer.contains("maxProgress"))
        TakeMaxProgress(answer["maxProgress"], "ModelSync - got MaxProgress:");
}

void ModelSyncService::TakeMaxProgress(const meta::Json& value, const std::string& line) {
    const auto remote = ReceivedRecords::Progress(value);
    if (!remote) {
        Warn("maxProgress " + Shorten(meta::DumpJson(value), 40) +
             " is no whole number within 32 bits; ignored");
        return;
    }
    Log(line + std::to_string(*remote));
    // The stored progress only rises here: with 12 stored, a remote 15 is saved, while 9 and an
    // equal 12 are ignored.
    if (GetMaxProgress() < *remote) {
        if (gameDB) (void)gameDB->SaveSyncInfo("maxProgress", std::to_string(*remote));
    } else {
        Log("ModelSync - got a lower remote maxProgress, ignoring it");
    }
}

void ModelSyncService::StoreSharedRows(const meta::Json& tables, data::SyncNames& changed,
                                       bool keepLocalChanges) {
    // An upload's answer passes keepLocalChanges as true, to protect rows edited while the request
    // was under way; a download passes false and skips that test.
    for (const auto& [table, rows] : tables.items()) {
        Log("Got sharedItem updates for sharedItem: " + table);
        if (rows.is_null()) return;  // the later tables are not stored
        if (!rows.is_array()) {
            Warn("the shared rows of " + table + " are no list; skipped");
            continue;
        }
        for (const auto& row : rows) {
            const auto id = ReceivedRecords::Id(row);
            if (!id) {
                Warn("a shared row of " + table + " is no object with an id; skipped");
                continue;
            }
            // A row saved again since the upload left is newer than the server's echo of it.
            if (keepLocalChanges && gameDB &&
                gameDB->LoadSharedStateSync(table, *id) == data::SyncStatus::Outdated) {
                Log("Keeping sharedItem changed meanwhile: table=" + table + " id=" + *id);
                continue;
            }
            const std::string json = meta::DumpJson(row);
            Log("Saving sharedItem: table=" + table + " id=" + *id + " data=" + Shorten(json, 200));
            if (gameDB) (void)gameDB->SaveSharedState(table, *id, json);
            // Added once per stored row, so three rows of one table put its name into the list
            // three times.
            changed.push_back(table);
        }
    }
}

// The pointer leads into answer and is valid only while that object lives unchanged. Null stands
// for a missing key as well as for a value of the wrong type, so callers need a single test.
const meta::Json* ModelSyncService::Section(const meta::Json& answer, const char* key) const {
    // Tested first because operator[] on a const object must not be given a key that is absent.
    if (!answer.contains(key)) return nullptr;
    const meta::Json& section = answer[key];
    if (section.is_object()) return &section;
    Warn(std::string("\"") + key + "\" is no object; skipped");
    return nullptr;
}

void ModelSyncService::StoreConfigs(const meta::Json& tables, data::SyncNames& changed) {
    for (const auto& [table, records] : tables.items()) {
        Log("Got config updates for config: " + table);
        if (!records.is_array()) {
            Warn("the config records of " + table + " are no list; skipped");
            continue;
        }
        for (const auto& record : records) {
            // The id is read from the outer record, since UploadConfigJson puts it beside the
            // wrapped data and not inside. Without an id nothing is unwrapped, so the one test
            // below covers both values.
            const auto id = ReceivedRecords::Id(record);
            const auto unwrapped = id ? ReceivedRecords::Unwrap(record) : std::nullopt;
            if (!unwrapped || !unwrapped->is_object()) {
                Warn("a config record of " + table +
                     " is no object with an id, or its wrapper does not decode; skipped");
                continue;
            }
            const std::string json = meta::DumpJson(*unwrapped);
            Log("Saving config: table=" + table + " id=" + *id + " data=" + Shorten(json, 200));
            if (gameDB) (void)gameDB->SaveConfig(table, *id, json);
            changed.push_back(table);
        }
    }
}

void ModelSyncService::StoreStates(const meta::Json& states, data::SyncNames& changed) {
    for (const auto& [stateId, state] : states.items()) {
        const auto unwrapped = ReceivedRecords::Unwrap(state);
        if (unwrapped && unwrapped->is_object() && unwrapped->empty()) continue;  // no change
        // An empty refusal means the state is accepted. A wrapper that does not decode always gets
        // a text, so unwrapped holds a value wherever it is stored below.
        const std::string refusal =
            unwrapped ? ReceivedRecords::StateRefusal(stateId, *unwrapped, meta::Registry::Global())
                      : "its wrapper does not decode";
        if (!refusal.empty()) {
            KeepLocalState(stateId, refusal);
            continue;
        }
        if (gameDB) (void)gameDB->SyncState(stateId, meta::DumpJson(*unwrapped));
        // Refused and unchanged states do not get here, so the signal names only states that were
        // handed to the database.
        changed.push_back(stateId);
    }
}

void ModelSyncService::KeepLocalState(const std::string& stateId, const std::string& refusal) {
    eng::Console::LogError(std::string(Tag) + ": the server's state " + stateId + " is refused (" +
                           refusal + "); the local row is kept and sent again");
    // Without a local row there is nothing to send again, and the refused state is only logged.
    if (!gameDB) return;
    // Sent again, so that the server's copy is mended by the player's row.
    if (const auto local = gameDB->LoadStateData(stateId, nullptr))
        (void)gameDB->UpdateState(stateId, *local);
}

void ModelSyncService::HandleGetDataResponse(RequestResult result, const std::string& response) {
    if (DropsLateAnswer()) {
        eng::Console::LogWarning(std::string(Tag) +
                                 ": ModelSync - Stopping sync flow due to time out");
        return;
    }
    Log("HandleGetdataResponse (result=" + ConnectionHandler::ResultName(result) +
        ")\nresponse=" + Shorten(response, 200));
    if (result != RequestResult::Ok) {
        HandleErrorResponse(result, response);
        return;
    }
    meta::Json answer;
    if (!meta::ParseJson(response, answer) || !answer.is_object()) {
        eng::Console::LogError(std::string(Tag) + ": the get-data answer is no JSON object");
        HandleErrorResponse(RequestResult::InternalServerError, response);
        return;
    }
    // In editor mode only the configs are taken over: sync marks, shared rows, player states and
    // the full sync are all left out.
    if (!editorMode_) UpdateSyncInfo(answer);
    data::SyncNames configs, shared, states;
    if (const meta::Json* gameData = Section(answer, "gameData")) StoreConfigs(*gameData, configs);
    if (!editorMode_) {
        for (const char* key : {"sharedData", "listStateData"}) {
            if (const meta::Json* tables = Section(answer, key))
                StoreSharedRows(*tables, shared, false);
        }
        if (const meta::Json* playerData = Section(answer, "playerData"))
            StoreStates(*playerData, states);
    }
    // The signals go out after all sections are stored, so a listener for configs already finds
    // the new shared rows and states in the database. A list that stayed empty sends no signal.
    if (!configs.empty() && syncConfigsSignal) syncConfigsSignal->Dispatch(configs);
    if (!shared.empty() && syncSharedStateSignal) syncSharedStateSignal->Dispatch(shared);
    if (!states.empty() && syncStatesSignal) syncStatesSignal->Dispatch(states);
    loggedIn_ = true;
    holdWait_ = holdRetryWait;
    // Connected is set before the completed signal goes out, so a listener that calls SyncData
    // from it gets its upload and not the "not ready" warning.
    SetState(SyncLoopState::Connected);
    if (!editorMode_ && FullSyncAsked(answer)) {
        Log("ModelSync - Running full sync");
        // The states are marked before the upload is started, because TrySyncData carries only
        // what the database reports as outdated.
        if (gameDB) (void)gameDB->SetStateDataAsOutdated();
        StartUpload();
    }
    Log("Sending event OnModelSyncCompleted");
    // In continuous mode this answer may come after the time-out, and the flag would otherwise
    // still be set once the service is connected.
    timedOut_ = false;
    if (modelSyncCompletedSignal) modelSyncCompletedSignal->Dispatch();
    ResolveConnect();
}

eng::Routine ModelSyncService::TrySyncData() {
    if (!gameDB) co_return;
    // Taken when this upload's turn comes, so two uploads never carry the same row.
    while (exchangeInFlight_) co_yield eng::NextFrame{};
    // Shared with the callback, which needs the exact rows of this upload after the local
    // variables of this routine have moved on; HandleSyncResponse settles those and not whatever
    // is outdated by then.
    auto carried = std::make_shared<Carried>();
    static_cast<data::SyncUpdates&>(*carried) = gameDB->GetOutdatedData();
    meta::Json body = meta::Json::object();
    // Always present, even when no state is outdated; "listStateData" appears only for tables with
    // rows. With nothing to upload the request still goes out, with an empty "playerData".
    body["playerData"] = meta::Json::object();
    std::vector<std::string> stateIds;
    for (const auto& [stateId, json] : carried->playerData) {
        meta::Json state;
        body["playerData"][stateId] = meta::ParseJson(json, state) ? state : meta::Json::object();
        stateIds.push_back(stateId);
    }
    std::string sharedSummary;
    for (const auto& [table, rows] : carried->listStateData) {
        if (rows.empty()) continue;
        auto& list = body["listStateData"][table];
        list = meta::Json::array();
        for (const auto& json : rows) {
            meta::Json row;
            if (meta::ParseJson(json, row)) list.push_back(row);
        }
        sharedSummary += " " + table + ": " + Join(carried->listStateIds[table]) + ";";
    }
    Log("TrySyncData updates:\n" + std::to_string(stateIds.size()) + " states (" + Join(stateIds) +
        "), shared rows:" + (sharedSummary.empty() ? " none" : sharedSummary));
    eng::Routine step = Exchange(
        RequestType::SyncData,
        [this, carried](RequestResult result, const std::string& text) {
            HandleSyncResponse(*carried, result, text);
        },
        meta::DumpJson(body));
    co_yield std::move(step);
}

// Uses gameDB without a test because TrySyncData sends nothing without a database. Success leaves
// syncState_ alone, while a failure puts the service on hold.
void ModelSyncService::HandleSyncResponse(const Carried& carried, RequestResult result,
                                          const std::string& response) {
    meta::Json answer;
    if (result == RequestResult::Ok &&
        (!meta::ParseJson(response, answer) || !answer.is_object())) {
        eng::Console::LogError(std::string(Tag) + ": the upload answer is no JSON object");
        // An Ok answer that cannot be read confirms nothing, so it takes the failure path below
        // and its rows are sent again.
        result = RequestResult::InternalServerError;
    }
    if (result != RequestResult::Ok) {
        // Nothing the server confirmed: the rows wait for the next upload.
        const int back = gameDB->SetSyncStatus(carried, data::SyncStatus::InProgress,
                                               data::SyncStatus::Outdated);
        Log("Upload failed; " + std::to_string(back) + " rows outdated again");
        HandleErrorResponse(result, response);
        return;
    }
    Log("HandleSyncDataResponse (result=Ok)");
    auto store = [&](const char* key, const char* line) {
        if (!answer.contains(key)) return;
        const std::string value = Text(answer[key]);
        Log(line + value);
        (void)gameDB->SaveSyncInfo(key, value);
    };
    store("lastStateUpdate", "Got lastStateUpdate:");
    store("lastSharedStateUpdate", "Got lastSharedStateUpdate:");
    store("createdDate", "Got createdDate:");
    if (answer.contains("maxProgress")) TakeMaxProgress(answer["maxProgress"], "Got MaxProgress:");
    if (answer.contains("serverTime") && serverTime)
        (void)serverTime->Set(Text(answer["serverTime"]));
    data::SyncNames shared;
    // The answer may carry shared rows back. They are stored with keepLocalChanges set, so an edit
    // made during the upload survives and goes out with the next one.
    if (const meta::Json* tables = Section(answer, "listStateData"))
        StoreSharedRows(*tables, shared, true);
    if (!shared.empty() && syncSharedStateSignal) syncSharedStateSignal->Dispatch(shared);
    holdWait_ = holdRetryWait;
    const int marked =
        gameDB->SetSyncStatus(carried, data::SyncStatus::InProgress, data::SyncStatus::Updated);
    Log("Upload stored; " + std::to_string(marked) + " rows updated");
}

// Waits its turn like other requests and does not depend on the sync state. A failure puts the
// whole sync on hold, whereas an Ok answer without "serverTime" leaves the clock unchanged.
void ModelSyncService::GetServerTime() {
    routineFactory_->StartRoutine([this] {
        return Exchange(RequestType::GetServerTime,
                        [this](RequestResult result, const std::string& text) {
                            if (result != RequestResult::Ok) {
                                HandleErrorResponse(result, text);
                                return;
                            }
                            meta::Json answer;
                            if (meta::ParseJson(text, answer) && answer.is_object() &&
                                answer.contains("serverTime") && serverTime) {
                                (void)serverTime->Set(Text(answer["serverTime"]));
                            }
                        });
    });
}

// Errors

void ModelSyncService::HandleErrorResponse(RequestResult result, const std::string& response) {
    Log("<i>ModelSync.HandleErrorResponse (result=" + ConnectionHandler::ResultName(result) +
        ")\nresponse: " + Shorten(response, 200) + "</i>");
    switch (result) {
        case RequestResult::NoInternet:
            disconnectReason_ = FlowDisconnectReason::NoInternet;
            break;
        case RequestResult::CantReachServer:
            disconnectReason_ = FlowDisconnectReason::CantReachServer;
            break;
        case RequestResult::UnAuthorized:
            disconnectReason_ = FlowDisconnectReason::ExpiredToken;
            break;
        case RequestResult::InternalServerError:
            disconnectReason_ = FlowDisconnectReason::ServerInternalError;
            break;
        case RequestResult::OkWithErrorInside:
            if (const auto error = ServerErrorData::FromAnswer(response)) {
                Log("Handling server error message: " + error->ToString());
                if (error->code == 17) {
                    disconnectReason_ = FlowDisconnectReason::ClientUpdateStarted;
                } else if (error->code == 401) {
                    // Treated like RequestResult::UnAuthorized, so Resume goes through a new login
                    // instead of straight back to Connected.
                    disconnectReason_ = FlowDisconnectReason::ExpiredToken;
                } else if (error->code == 500 && error->message == kPlayerNotFound) {
                    Log("ModelSync.HandleErrorResponse() - PlayerId not found on server => "
                        "staring new game");
                    // The unknown player's id and mark are dropped so that the next login does not
                    // present them again. The token needs no clearing here, because Login empties
                    // it before it sends.
                    data::QxPlayerPrefs::SetValue(PlayerInfoService::kPlayerIdKey, "0");
                    if (gameDB) (void)gameDB->SaveSyncInfo("lastStateUpdate", "");
                    if (modelSyncStartSignal) modelSyncStartSignal->Dispatch();
                    // The new player's login waits out the hold like any failed login, so a
                    // server that answers this to every login is not asked again at once.
                    loginAfterHold_ = true;
                }
            }
            break;
        default:
            break;
    }
    // Set before the signal, so a listener that calls SyncData finds the hold and resumes from it.
    // AsyncLoop waits holdWait_ and then resumes by itself; an on-demand flow stays on hold until
    // it is asked again.
    SetState(SyncLoopState::DisconnectedOnHold);
    if (connectionDisconnectedSignal) connectionDisconnectedSignal->Dispatch(disconnectReason_);
}

// ISyncService

int32_t ModelSyncService::GetMaxProgress() {
    // A missing or unreadable value counts as 0, so TakeMaxProgress stores the first remote
    // progress above 0.
    return ReceivedRecords::Progress(gameDB ? gameDB->LoadSyncInfo("maxProgress") : std::string())
        .value_or(0);
}

void ModelSyncService::ReportMaxProgress(int32_t maxProgress) {
    // Replaces the stored value without comparing, unlike TakeMaxProgress, so a lower number is
    // stored too.
    if (gameDB) (void)gameDB->SaveSyncInfo("maxProgress", std::to_string(maxProgress));
}

void ModelSyncService::SyncData() {
    if (syncType_ != SyncType::OnDemand) {
        eng::Console::LogWarning(
            std::string(Tag) +
            ": SyncData will only work when syncType is OnDemand, sync type is now " +
            SyncTypeName(syncType_));
        return;
    }
    if (!dataSyncEnabled_) {
        eng::Console::LogWarning(std::string(Tag) +
                                 ": DataSync is disabled, will not attempt to sync player state");
        return;
    }
    // Cleared before anything is sent, since answers to this attempt would otherwise be dropped as
    // late after an earlier time-out.
    timedOut_ = false;
    // After a hold the flow goes on from where Resume puts it (the login, for an expired token).
    const bool resumed = syncState_ == SyncLoopState::DisconnectedOnHold;
    // After an expired token, for example, Resume sets LoggingIn. The state is then not Connected
    // and resumed is true, so the last branch runs the login, the download and the upload. After a
    // plain network error it sets Connected, and the upload starts directly.
    if (resumed) Resume();
    if (syncState_ == SyncLoopState::Connected) {
        StartUpload();
    } else if (loggedIn_ && !resumed) {
        eng::Console::LogWarning(
            std::string(Tag) +
            ": Sync Data was called before sync state is ready, listen to the "
            "ModelSyncCompletedSignal to know when it is safe to sync data. Current Sync State:" +
            SyncLoopStateName(syncState_));
    } else {
        SetState(SyncLoopState::LoggingIn);
        StartFlow(true);
    }
}

// The config upload

std::optional<std::string> ModelSyncService::AdjustTableToServerTableName(std::string tableName) {
    // Turns a local table name into the server's form: "shop_item_Config" loses its suffix and
    // becomes "shop_item", then "shopItem" and finally "ShopItem".
    for (const char* suffix : {"_Config", "_config"}) {
        const std::string cut = suffix;
        // Searches from the start after each cut, because a cut can join a new match:
        // "_Con_Configfig" becomes "_Config", which is removed as well. The name shrinks each
        // time, so the loop ends.
        for (auto at = tableName.find(cut); at != std::string::npos; at = tableName.find(cut))
            tableName.erase(at, cut.size());
    }
    std::string name;
    for (std::size_t i = 0; i < tableName.size(); ++i) {
        const char next = i + 1 < tableName.size() ? tableName[i + 1] : '\0';
        // Only an underscore before a lowercase ASCII letter is dropped. "map_2" keeps its
        // underscore and ends as "Map_2", and a trailing underscore stays because next is then the
        // null character.
        if (tableName[i] == '_' && next >= 'a' && next <= 'z') {
            name += static_cast<char>(next - 'a' + 'A');
            ++i;
        } else {
            name += tableName[i];
        }
    }
    // Also reached by a name made up of nothing but the suffix. UploadConfigJson sends nothing
    // when it is given the empty optional.
    if (name.empty()) {
        eng::Console::LogError("Error - empty or null input as table name");
        return std::nullopt;
    }
    if (name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

eng::Routine ModelSyncService::UploadConfigJson(meta::JsonValue record, std::string id, bool isBlob,
                                                std::optional<std::string> serverTable) {
    if (!s_uploadMode) {
        eng::Console::LogError("Uploading is only allowed from upload scene & in engine editor");
        co_return;
    }
    if (!serverTable) co_return;
    // The record was passed by value, so it can be moved from here without touching the caller's
    // data.
    meta::Json object = std::move(record.Get());
    if (isBlob) {
        // The blob form hides the whole record in one field: {"hp":5} with the id "7" becomes an
        // object whose "data" is the Base64 of that text and whose "id" is "7".
        meta::Json wrapped = meta::Json::object();
        wrapped["data"] = Base64Encode(meta::DumpJson(object));
        object = std::move(wrapped);
    }
    // Set after the wrapping, so the id stands at the top level in both forms; an "id" already in
    // a plain record is overwritten.
    object["id"] = id;
    // The request body is a list even though one call uploads a single record.
    meta::Json body = meta::Json::array();
    body.push_back(std::move(object));
    Log("Uploading config: table=" + *serverTable + " id=" + id);
    eng::Routine step = Exchange(
        RequestType::UploadConfig,
        [this](RequestResult result, const std::string& text) {
            if (result == RequestResult::Ok) {
                Log("HandleUploadConfigRepsonse (result=" + ConnectionHandler::ResultName(result) +
                    ")\nresponse=" + Shorten(text, 200));
                return;
            }
            eng::Console::LogError("Error response: " + ConnectionHandler::ResultName(result) +
                                   " response: " + text);
            // A failed config upload also puts the service on hold and sends the disconnected
            // signal, like other failed requests.
            HandleErrorResponse(result, text);
        },
        meta::DumpJson(body), *serverTable);
    co_yield std::move(step);
}

}  // namespace online
