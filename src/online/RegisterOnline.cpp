#include "online/RegisterOnline.h"

#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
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
#include "online/sync/ModelSyncService.h"
#include "online/sync/ServerTime.h"
#include "online/sync/SyncTypes.h"

namespace online {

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
}

}  // namespace online
