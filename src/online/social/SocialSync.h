#pragma once
// Ties an account of a social network or of the platform games service to the server player. A
// connect whose user id the social state already holds ends at once; any other waits for the
// model synchronisation, sends the "socialstate" request and takes over the social state the
// server returns: the same player keeps the new account, another player is switched to (the
// sync marks reset and the synchronisation logs in again as that player). It also refreshes the
// friends list and, at most once per "RelationsScoreRequestInterval" hours per level, the
// friends' scores of a level.
//
// Requests go out one at a time on the sync's own connection handler. The social token and the
// e-mail address never reach a log line. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "data/db/IGameDB.h"
#include "data/models/GeneralParameterConfigModel.h"
#include "data/models/SyncSignals.h"
#include "engine/Logger.h"
#include "engine/Routine.h"
#include "online/connection/ConnectionHandler.h"
#include "online/social/ISocialSync.h"
#include "online/social/RelationshipScoreStateModel.h"
#include "online/social/SocialSignals.h"
#include "online/social/SocialStateModel.h"
#include "online/sync/ModelSyncService.h"

namespace kernel {
class IRoutineFactory;
}

namespace online {

class SocialSync : public ISocialSync {
public:
    using RequestResult = ConnectionHandler::RequestResult;

    static constexpr const char* Tag = "SocialSync";
    static constexpr const char* RELATIONS_SCORES_KEY_PREFIX = "rslt_";
    static constexpr const char* RELATIONS_SCORES_REQUEST_INTERVAL =
        "RelationsScoreRequestInterval";

    SocialSync();
    ~SocialSync() override;

    template <class I>
    void Inject(I& in) {
        in(socialStateModel);
        in(gameDB);
        in(modelSyncService);
        in(handleSocialServerVerificationSignal);
        in(socialSyncCompletedSignal);
        in(socialSyncStartedSignal);
        in(relationshipScoreStateModel);
        in(generalParameterConfigModel);
        in(relationshipsScoresUpdateSignal);
        in(syncSharedStateSignal);
        in(syncStatesSignal);
        in(logger);
    }
    void PostConstruct() { Init(); }
    // After injection: on the application's routine factory.
    void Init();
    void Init(kernel::IRoutineFactory& routineFactory);

    void ConnectToNetwork(SocialConnectData data) override;
    void SwitchUser(const std::string& playerId) override;
    void RefreshRelationships() override;
    void RefreshRelationsScores(const std::string& levelConfigId) override;

    bool IsConnected(SocialNetwork network) const;
    ConnectionHandler& Handler() { return *_connectionHandler; }

    std::shared_ptr<SocialStateModel> socialStateModel;
    data::IGameDB* gameDB = nullptr;
    std::shared_ptr<ModelSyncService> modelSyncService;
    std::shared_ptr<SocialNetworkServerVerificationCompleteSignal>
        handleSocialServerVerificationSignal;
    std::shared_ptr<SocialSyncCompletedSignal> socialSyncCompletedSignal;
    std::shared_ptr<SocialSyncStartedSignal> socialSyncStartedSignal;
    std::shared_ptr<RelationshipScoreStateModel> relationshipScoreStateModel;
    std::shared_ptr<data::GeneralParameterConfigModel> generalParameterConfigModel;
    std::shared_ptr<RelationshipsScoresUpdateSignal> relationshipsScoresUpdateSignal;
    std::shared_ptr<data::SyncSharedStateSignal> syncSharedStateSignal;
    std::shared_ptr<data::SyncStatesSignal> syncStatesSignal;
    std::shared_ptr<eng::Logger> logger;

private:
    eng::Routine ConnectToNetworkCoro(SocialConnectData data);
    // One request through the handler, after any request of this sync still in flight.
    eng::Routine Exchange(ConnectionHandler::RequestType type,
                          ConnectionHandler::RequestCallback callback, std::string data = {},
                          SocialConnectData social = {});
    void HandleConnectToNetworkResponse(SocialNetwork network, RequestResult result,
                                        const std::string& response);
    void HandleGetRelationshipsScoresResponse(const std::string& levelConfigId,
                                              RequestResult result, const std::string& response);
    void Log(const std::string& message) const;

    kernel::IRoutineFactory* routineFactory_ = nullptr;
    int32_t _loggerModule = 0;
    std::unique_ptr<ConnectionHandler> _connectionHandler;
    // Without a "connection" section no user id is overridden.
    std::string _fakeFacebookId = "0";
    std::string _fakeGameCenterId = "0";
    std::string _fakePlayServicesId = "0";
    std::string _lastRecievedPlayerId;
    std::map<SocialNetwork, bool> _socialConnectionStatus;
    std::map<SocialNetwork, std::string> _socialUserId;
    bool exchangeInFlight_ = false;
};

}  // namespace online
