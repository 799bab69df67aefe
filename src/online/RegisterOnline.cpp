/*
 * Fills a registry with the online layer's types, so that they can be found by type or name and
 * used through their interfaces. RegisterOnline is the entry point: it claims the layer's mark,
 * lets the publishing layer register, then opens the entries, leaving most social types to
 * RegisterSocial. Opening an entry already picks up a default constructor, fields, injection and
 * PostConstruct, so the chained calls add just interfaces, a base and methods by name. The JSON
 * mappings at the end are instantiated at compile time and do not depend on these calls.
 */
#include "online/RegisterOnline.h"

#include "engine/EngineJson.h"
#include "meta/Json.h"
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
#include "online/gamesservice/GamesServiceCommands.h"
#include "online/gamesservice/GamesServiceSignals.h"
#include "online/gamesservice/LeaderboardButtonView.h"
#include "online/gamesservice/LeaderboardConfigModel.h"
#include "online/gamesservice/QuibGcGpgsService.h"
#include "online/handshake/GameConnector.h"
#include "online/images/RemoteImageService.h"
#include "online/multiplayer/MultiplayerViews.h"
#include "online/network/NetworkCheck.h"
#include "online/network/TickerClock.h"
#include "online/requests/EventRequests.h"
#include "online/requests/OnRequestReceivedCommand.h"
#include "online/requests/RequestStateData.h"
#include "online/requests/RequestStateModel.h"
#include "online/requests/RequestViews.h"
#include "online/requests/RequestsManager.h"
#include "online/social/FacebookLoginButtonView.h"
#include "online/social/HandleRelationshipsUpdateCommand.h"
#include "online/social/HandleSocialServerVerificationCompleteCommand.h"
#include "online/social/RelationshipScoreStateModel.h"
#include "online/social/RelationshipStateData.h"
#include "online/social/RelationshipStateModel.h"
#include "online/social/ReportMaxProgressCommand.h"
#include "online/social/ShareButtonView.h"
#include "online/social/SocialMapView.h"
#include "online/social/SocialNetworkAppRequestResultCommand.h"
#include "online/social/SocialNetworkAuthenticateCommand.h"
#include "online/social/SocialNetworkUserEmailReadyCommand.h"
#include "online/social/SocialNotConnectedCanvas.h"
#include "online/social/SocialService.h"
#include "online/social/SocialServiceAuthenticateCommand.h"
#include "online/social/SocialServiceEvents.h"
#include "online/social/SocialSignals.h"
#include "online/social/SocialStateData.h"
#include "online/social/SocialStateModel.h"
#include "online/social/SocialSync.h"
#include "online/sync/ModelSyncService.h"
#include "online/sync/ServerTime.h"
#include "online/sync/SyncTypes.h"
#include "online/teams/RefreshTeamStateCommand.h"
#include "online/teams/TeamRecords.h"
#include "online/teams/TeamSyncService.h"
#include "publishing/RegisterPublishing.h"

namespace online {

namespace {
// Has no FirstRegistration check of its own and relies on the one in RegisterOnline, its caller.
void RegisterSocial(meta::Registry& registry) {
    registry.Type<ZarnAnalyticsProvider>().Implements<kernel::IZarnAnalyticsProvider>();
    // A bare Type call is enough for a record with no interface: its fields, if it has them, are
    // detected from the class. The name comes from the class too, so renaming it or moving it to
    // another namespace changes what FindByName needs.
    registry.Type<SocialNetworkData>();
    // Without this cast, Is and CastTo would not see the C++ inheritance: the registry knows just
    // the interfaces recorded here. The interface itself needs no entry, since a recorded target
    // is compared before the registry is asked.
    registry.Type<SocialStateData>().Implements<data::IStateData>();
    registry.Type<ScoreData>();
    registry.Type<RelationshipStateData>().Implements<data::ISharedData>();
    registry.Type<RelationshipScoreStateData>().Implements<data::ISharedData>();
    registry.Type<SocialStateModel>().Implements<kernel::IPlayerNameStore>();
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
    // The signals record no interface or base, so they are reached by their own type or name and
    // not through Implementers.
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
    // A second call on the same registry ends here, before the publishing layer is called again; a
    // test's local registry has its own marks and is filled in full.
    if (!registry.FirstRegistration("online")) return;
    // Types that the publishing layer adds here come before this layer's in Types() and
    // Implementers(). Casts do not depend on that order, because their targets are looked up when
    // first needed.
    publishing::RegisterPublishing(registry);
    registry.Type<ConnectionHandler>();
    registry.Type<ConfigurationService>();
    registry.Type<PlayerInfoService>().Implements<kernel::IPlayerIdSource>();
    // For example, CreateShared<kernel::INetworkStatus>() on this entry makes a NetworkCheck,
    // finds the cast recorded here and returns a view that still owns the whole object. With no
    // cast recorded it would destroy the new object and return null.
    registry.Type<NetworkCheck>().Implements<kernel::INetworkStatus>();
    registry.Type<EventRequests>().Implements<kernel::IEventRequests>();
    registry.Type<TickerClock>().Implements<kernel::ITickerClock>();
    // Two separate casts, one for each interface, because the two may lie at different addresses
    // inside the object. Implementers lists the service under both.
    registry.Type<ModelSyncService>()
        .Implements<ISyncService>()
        .Implements<kernel::IServerErrorHandler>();
    registry.Type<ServerTime>().Implements<kernel::IGameClock>();
    // Base records the cast as Implements does and also sets where the search for a method name
    // continues. There is room for one base: a second Base call would replace the first for that
    // search, while both casts would stay.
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
    // The position fixes the order of listing: for data::IStateData, SocialStateData from this
    // call comes before TeamStateData, which is registered further down.
    RegisterSocial(registry);
    registry.Type<RemoteImageService>().Implements<kernel::IRemoteImages>();
    registry.Type<HandleRelationshipsUpdateCommand>();
    registry.Type<RequestStateData>().Implements<data::ISharedData>();
    registry.Type<RequestStateModel>().Implements<kernel::IFriendRequests>();
    registry.Type<RequestsManager>();
    registry.Type<OnRequestReceivedCommand>();
    registry.Type<LeaderboardConfigData>().Implements<data::IConfigData>();
    registry.Type<LeaderboardConfigModel>();
    registry.Type<RequestShowLeaderboardSignal>();
    registry.Type<ShowLeaderboardButtonCommand>();
    registry.Type<ShowAchievementsCommand>();
    // The string is what callers pass to Call, so it must stay the same when the C++ function is
    // renamed; an unknown name gives CallResult::NoMethod. This OnClick is found before one
    // recorded on the base.
    registry.Type<LeaderboardButtonView>().Base<presentation::GamesServiceButtonView>().Method(
        "OnClick", &LeaderboardButtonView::OnClick);
    // No method of its own is recorded here, so a search by name goes on to GameView's entry, if
    // that is registered.
    registry.Type<QuibGcGpgsService>().Base<presentation::GameView>();
    registry.Type<RequestMultiplayerMatchSignal>();
    registry.Type<RequestMultiplayerQuickMatchSignal>();
    registry.Type<RequestMultiplayerInviteSignal>();
    registry.Type<RequestMultiplayerWaitingRoomSignal>();
    registry.Type<RequestMatchStartSignal>();
    registry.Type<MultiplayerButtonView>().Base<presentation::MainView>().Method(
        "OnClick", &MultiplayerButtonView::OnClick);
    // Each pointer must name a function that is not overloaded, or its type could not be deduced,
    // and one with at most one parameter, which Method checks at compile time.
    registry.Type<AndroidMultiplayerView>()
        .Base<presentation::GameView>()
        .Method("OnQuickMatchClick", &AndroidMultiplayerView::OnQuickMatchClick)
        .Method("OnInviteClick", &AndroidMultiplayerView::OnInviteClick)
        .Method("OnWaitingForInviteClick", &AndroidMultiplayerView::OnWaitingForInviteClick);
    registry.Type<TeamInfo>();
    registry.Type<TeamData>();
    registry.Type<TeamStateData>().Implements<data::IStateData>();
    registry.Type<TopData>();
    registry.Type<RankChange>();
    registry.Type<TeamStateModel>();
    // Implementers for ConnectionHandler lists this type but not ConnectionHandler itself, as a
    // target is left out of its own list.
    registry.Type<TeamSyncConnectionHandler>().Base<ConnectionHandler>();
    registry.Type<TeamSyncService>().Implements<ITeamSyncService>();
    registry.Type<RegionalService>();
    registry.Type<RefreshTeamStateCommand>();
    registry.Type<TeamStateUpdatedSignal>();
    registry.Type<TeamScoreUpdatedSignal>();
    registry.Type<RankChangedSignal>();
    registry.Type<SendRequestView>().Base<presentation::MainView>().Method(
        "OnClick", &SendRequestView::OnClick);
    registry.Type<InviteFriendsButtonView>().Base<presentation::GameView>().Method(
        "OnClick", &InviteFriendsButtonView::OnClick);
    // The recorded name is Login, unlike the OnClick of the other buttons: calling OnClick on this
    // view skips its own entry and succeeds only if a registered base has that name.
    registry.Type<FacebookLoginButtonView>().Base<presentation::MainView>().Method(
        "Login", &FacebookLoginButtonView::Login);
    registry.Type<SocialMapView>().Base<presentation::GameView>();
    registry.Type<ShareButtonView>().Base<presentation::MainView>().Method(
        "OnClick", &ShareButtonView::OnClick);
    registry.Type<SocialNotConnectedCanvas>().Base<eng::Behaviour>().Method(
        "OnClickClose", &SocialNotConnectedCanvas::OnClickClose);
}

}  // namespace online

// The JSON mappings of the records that the layer's models and loaders read and write through
// header templates, for the files that use them without meta/Json.h (see meta/JsonMapping.h).
template struct meta::JsonMappingOf<online::RelationshipStateData>;
// These stand outside namespace online because an explicit instantiation must appear in a
// namespace that encloses its template, here meta or the global one. Each may be defined only once
// in the whole program.
template struct meta::JsonMappingOf<online::RequestStateData>;
template struct meta::JsonMappingOf<online::SocialStateData>;
template struct meta::JsonMappingOf<online::TeamStateData>;
