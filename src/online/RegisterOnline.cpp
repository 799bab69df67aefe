#include "online/RegisterOnline.h"

#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "online/analytics/ZarnAnalyticsProvider.h"
#include "online/connection/Base64Data.h"
#include "online/connection/ConfigurationService.h"
#include "online/connection/ConnectionHandler.h"
#include "online/connection/ConnectionSignals.h"
#include "online/connection/OnlineTypes.h"
#include "online/connection/PlayerInfoService.h"
#include "online/connection/ServerErrorData.h"
#include "online/handshake/GameConnector.h"
#include "online/network/NetworkCheck.h"
#include "online/network/TickerClock.h"
#include "online/social/HandleSocialServerVerificationCompleteCommand.h"
#include "online/social/RelationshipScoreStateModel.h"
#include "online/social/RelationshipStateModel.h"
#include "online/social/ReportMaxProgressCommand.h"
#include "online/social/SocialNetworkAppRequestResultCommand.h"
#include "online/social/SocialNetworkAuthenticateCommand.h"
#include "online/social/SocialNetworkUserEmailReadyCommand.h"
#include "online/social/SocialService.h"
#include "online/social/SocialServiceAuthenticateCommand.h"
#include "online/social/SocialServiceEvents.h"
#include "online/social/SocialSignals.h"
#include "online/social/SocialStateModel.h"
#include "online/social/SocialSync.h"
#include "online/sync/ModelSyncService.h"
#include "online/sync/ServerTime.h"
#include "online/sync/SyncTypes.h"

namespace online {

namespace {
void RegisterSocial(meta::Registry& registry) {
    registry.Type<ZarnAnalyticsProvider>().Implements<kernel::IZarnAnalyticsProvider>();
    registry.Type<SocialNetworkData>();
    registry.Type<SocialStateData>().Implements<data::IStateData>();
    registry.Type<ScoreData>();
    registry.Type<RelationshipStateData>().Implements<data::ISharedData>();
    registry.Type<RelationshipScoreStateData>().Implements<data::ISharedData>();
    registry.Type<SocialStateModel>();
    registry.Type<RelationshipStateModel>();
    registry.Type<RelationshipScoreStateModel>();
    registry.Type<SocialService>().Implements<kernel::ISocialService>();
    registry.Type<SocialServiceEvents>();
    registry.Type<SocialSync>().Implements<ISocialSync>();
    registry.Type<SocialServiceAuthenticateCommand>();
    registry.Type<SocialNetworkAuthenticateCommand>();
    registry.Type<SocialNetworkUserEmailReadyCommand>();
    registry.Type<SocialNetworkAppRequestResultCommand>();
    registry.Type<HandleSocialServerVerificationCompleteCommand>();
    registry.Type<ReportMaxProgressCommand>();
    registry.Type<SocialServiceAuthenticateSignal>();
    registry.Type<SocialSyncStartedSignal>();
    registry.Type<SocialSyncCompletedSignal>();
    registry.Type<SocialNetworkServerVerificationCompleteSignal>();
    registry.Type<SocialImageReadySignal>();
    registry.Type<ServerResponseSignal>();
    registry.Type<SocialNetworkInitSignal>();
    registry.Type<SocialNetworkLoginCompletedSignal>();
    registry.Type<SocialNetworkPhotoSignal>();
    registry.Type<SocialNetworkAppRequestSignal>();
    registry.Type<SocialNetworkUserNameReadySignal>();
    registry.Type<SocialNetworkUserEmailReadySignal>();
    registry.Type<SocialProgressUpdatedSignal>();
    registry.Type<ReportSocialProgressSignal>();
    registry.Type<RelationshipsUpdateSignal>();
    registry.Type<RelationshipsScoresUpdateSignal>();
}
}  // namespace

void RegisterOnline(meta::Registry& registry) {
    registry.Type<ConnectionHandler>();
    registry.Type<ConfigurationService>();
    registry.Type<PlayerInfoService>();
    registry.Type<NetworkCheck>();
    registry.Type<TickerClock>().Implements<kernel::ITickerClock>();
    registry.Type<ModelSyncService>().Implements<ISyncService>();
    registry.Type<ServerTime>().Implements<kernel::IGameClock>();
    registry.Type<GameConnector>().Base<kernel::Module>();
    registry.Type<ModelSyncStartSignal>();
    registry.Type<ModelSyncCompletedSignal>();
    registry.Type<ConnectionDisconnectedSignal>();
    registry.Type<ConnectionAllowUserToSwitchUserSignal>();
    registry.Type<ConnectionAllowUserToStartNewGameSignal>();
    registry.Type<NetworkConnectionChangedSignal>();
    registry.Type<ServerErrorData>();
    registry.Type<Base64Data>();
    registry.Type<SocialConnectData>();
    registry.Type<NewSocialPlayerData>();
    RegisterSocial(registry);
}

}  // namespace online
