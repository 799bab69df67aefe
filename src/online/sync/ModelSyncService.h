#pragma once
// Keeps the local database in step with the game server: logs the player in, stores the config
// tables, states and shared-state tables the server sends and announces them with the sync
// signals, and uploads the rows that changed locally. Modes (the "connection" key "syncType"):
// a continuous loop uploading every 5 s, uploads on demand, or off.
//
// A failed exchange puts the flow on hold, not to rest: the continuous loop waits (5 s, doubling
// up to a minute) and goes on, logging in again when the token expired or the server no longer
// knows the player; in on-demand mode the next SyncData goes on. Rows handed out for an upload that
// fails return to Outdated at once and travel again; a successful upload marks Updated only the
// rows it carried and that did not change meanwhile, and its answer never overwrites a shared row
// saved since it left. Answers are read type-checked: a record that does not read is skipped with
// a warning, and a player state that does not read as its record leaves the player's row as it is
// and sends it again. Requests of this service go out one at a time on its one connection handler.
// Upload log lines name ids and counts, never the player's data. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "data/db/IConfigData.h"
#include "data/db/IGameDB.h"
#include "data/models/SyncSignals.h"
#include "engine/Routine.h"
#include "kernel/interfaces/IServerErrorHandler.h"
#include "meta/JsonMapping.h"
#include "online/connection/ConnectionHandler.h"
#include "online/connection/ConnectionSignals.h"
#include "online/sync/ISyncService.h"
#include "online/sync/ServerTime.h"
#include "online/sync/SyncTypes.h"
#include "platform/ioc/Promise.h"

namespace kernel {
class IRoutineFactory;
}

namespace online {

class ModelSyncService : public ISyncService, public kernel::IServerErrorHandler {
public:
    using RequestResult = ConnectionHandler::RequestResult;

    static constexpr const char* Tag = "ModelSync";
    static constexpr const char* kPlayerNotFound = "User not foundPlayer not found";
    static constexpr const char* kSwitchPlayerInProgress = "SwitchPlayerInProgress";

    ModelSyncService();
    ~ModelSyncService() override;

    template <class I>
    void Inject(I& in) {
        in(gameDB);
        in(serverTime);
        in(syncStatesSignal);
        in(syncConfigsSignal);
        in(syncSharedStateSignal);
        in(modelSyncStartSignal);
        in(modelSyncCompletedSignal);
        in(connectionDisconnectedSignal);
    }
    void PostConstruct() { Init(); }
    // After injection: on the application's routine factory.
    void Init();
    void Init(kernel::IRoutineFactory& routineFactory);
    // Editor mode keeps only the config tables of a download.
    void Init(bool editorMode) { editorMode_ = editorMode; }

    // Reads the mode and starts the flow; the promise resolves when the first download is stored
    // or the connect wait ("syncLoopLength" seconds) is over, at once when nothing is to be sent.
    ioc::Promise<> TryConnectToServer();
    eng::Routine WaitForState(SyncLoopState target);
    eng::Routine WaitWhileInState(float seconds, SyncLoopState state);
    eng::Routine AsyncLoop();
    eng::Routine TrySyncData();
    void SwitchUserAndRestartFlow(const std::string& playerId);
    void RestartFlow(bool upload);
    void RestartFlowAfterUserSwitch() { Restart(); }
    void RestartFlowAfterBackground() { Restart(); }
    void ResumeConnectionAfterHold() { Restart(); }
    // The shared error handling; the social sync and the live events call it too.
    void HandleErrorResponse(RequestResult result, const std::string& response);
    void HandleServerError(int32_t result, const std::string& response) override {
        HandleErrorResponse(static_cast<RequestResult>(result), response);
    }
    bool IsTimeOut() const { return timedOut_; }

    int32_t GetMaxProgress() override;
    void ReportMaxProgress(int32_t maxProgress) override;
    void SyncData() override;
    void GetServerTime() override;

    // The config upload: sends one record to the server's admin end point; only in upload mode,
    // which the program's config-upload command switches on (the flow then never connects).
    template <data::ConfigRecord T>
    eng::Routine UploadConfig(T record);
    template <data::ConfigRecord T>
    static std::optional<std::string> AdjustTableToServerTableName(const T& record);
    // "item_group_config" -> "ItemGroup"; nothing (logged) for an empty name.
    static std::optional<std::string> AdjustTableToServerTableName(std::string tableName);
    static void SetUploadMode(bool on) { s_uploadMode = on; }
    static bool UploadMode() { return s_uploadMode; }

    SyncType Type() const { return syncType_; }
    SyncLoopState State() const { return syncState_; }
    FlowDisconnectReason DisconnectReason() const { return disconnectReason_; }
    bool LoggedIn() const { return loggedIn_; }
    ConnectionHandler& Handler() { return *handler_; }

    data::IGameDB* gameDB = nullptr;
    std::shared_ptr<ServerTime> serverTime;
    std::shared_ptr<data::SyncStatesSignal> syncStatesSignal;
    std::shared_ptr<data::SyncConfigsSignal> syncConfigsSignal;
    std::shared_ptr<data::SyncSharedStateSignal> syncSharedStateSignal;
    std::shared_ptr<ModelSyncStartSignal> modelSyncStartSignal;
    std::shared_ptr<ModelSyncCompletedSignal> modelSyncCompletedSignal;
    std::shared_ptr<ConnectionDisconnectedSignal> connectionDisconnectedSignal;

    // The first and the longest wait on hold before the continuous loop tries again.
    float holdRetryWait = 5;
    float holdRetryWaitMax = 60;

private:
    struct Carried;

    eng::Routine OnDemandFlow(bool upload);
    eng::Routine Login();
    eng::Routine GetData();
    // One request through the handler, after any request of this service still in flight.
    eng::Routine Exchange(ConnectionHandler::RequestType type,
                          ConnectionHandler::RequestCallback callback, std::string data = {},
                          std::string uploadTable = {});
    eng::Routine UploadConfigJson(meta::JsonValue record, std::string id, bool isBlob,
                                  std::optional<std::string> serverTable);
    void HandleLoginResponse(RequestResult result, const std::string& response);
    void HandleGetDataResponse(RequestResult result, const std::string& response);
    void HandleSyncResponse(const Carried& carried, RequestResult result,
                            const std::string& response);
    void UpdateSyncInfo(const meta::Json& answer);
    // A downloaded or echoed level mark: taken when it reads and is higher than the stored one.
    void TakeMaxProgress(const meta::Json& value, const std::string& line);
    // The answer's member `key` when it is an object; nothing (warned when present) otherwise.
    const meta::Json* Section(const meta::Json& answer, const char* key) const;
    bool FullSyncAsked(const meta::Json& answer) const;
    // Each stores what reads and skips the rest with a warning; the names changed go to `changed`.
    void StoreConfigs(const meta::Json& tables, data::SyncNames& changed);
    // `keepLocalChanges`: a row saved locally since the upload left is not overwritten.
    void StoreSharedRows(const meta::Json& tables, data::SyncNames& changed, bool keepLocalChanges);
    void StoreStates(const meta::Json& states, data::SyncNames& changed);
    // A refused state leaves the player's row as it is and sends it again.
    void KeepLocalState(const std::string& stateId, const std::string& refusal);
    // Whether an answer of a flow step is dropped because the connect wait timed out.
    bool DropsLateAnswer() const;
    void Resume();
    void Restart();
    void Start(eng::Routine (ModelSyncService::*routine)());
    void StartFlow(bool upload);
    void StartUpload();
    void ResolveConnect();
    void SetState(SyncLoopState state);
    void Log(const std::string& message) const;
    void Warn(const std::string& message) const;

    kernel::IRoutineFactory* routineFactory_ = nullptr;
    std::unique_ptr<ConnectionHandler> handler_;
    SyncType syncType_ = SyncType::Continuous;
    SyncLoopState syncState_ = SyncLoopState::LoggingIn;
    FlowDisconnectReason disconnectReason_ = FlowDisconnectReason::Undefined;
    float loopLength_ = 5;
    float holdWait_ = 5;
    bool dataSyncEnabled_ = true;
    bool keepRunning_ = true;
    bool loggedIn_ = false;
    bool timedOut_ = false;
    bool initialised_ = false;
    bool editorMode_ = false;
    bool exchangeInFlight_ = false;
    // The server no longer knows the player: the flow resumes with a login as a new player.
    bool loginAfterHold_ = false;
    ioc::Promise<> connectPromise_;
    static bool s_uploadMode;
};

namespace detail {
template <class T>
concept HasServerTableName = requires(const T& t) {
    { t.GetServerTableName() } -> std::convertible_to<std::string>;
};
}  // namespace detail

template <data::ConfigRecord T>
std::optional<std::string> ModelSyncService::AdjustTableToServerTableName(const T& record) {
    if constexpr (detail::HasServerTableName<T>) {
        return std::string(record.GetServerTableName());
    } else {
        return AdjustTableToServerTableName(record.GetTableName());
    }
}

template <data::ConfigRecord T>
eng::Routine ModelSyncService::UploadConfig(T record) {
    // The record's fields become JSON here; the send itself is not a template.
    return UploadConfigJson(meta::WriteJsonValue(record), record.GetId(), record.IsBlob(),
                            s_uploadMode ? AdjustTableToServerTableName(record) : std::nullopt);
}

}  // namespace online
