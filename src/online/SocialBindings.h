#pragma once
// The social bindings in the main context, group by group, for the composition root to call at
// the matching steps of its start (every row a cross-context singleton of its own class unless
// said otherwise). They need the data store's bindings (IGameDB, the sync signals, the general
// parameters), the model synchronisation and the engine logger in place before anything they bind
// is first asked for. The platform games service itself (ISocialService -> SocialService) is bound
// by the game context or the configuration's bindings.
#include "platform/ioc/Context.h"

namespace online {

// Among the social service bindings: SocialServiceAuthenticateSignal with
// SocialServiceAuthenticateCommand, SocialServiceEvents, SocialSyncStartedSignal,
// SocialSyncCompletedSignal, ReportSocialProgressSignal, RelationshipsScoresUpdateSignal,
// RelationshipsUpdateSignal.
void BindSocialService(ioc::Context& context);
// The social network bindings: SocialNetworkInitSignal, SocialNetworkLoginCompletedSignal,
// SocialNetworkPhotoSignal, SocialNetworkAppRequestSignal, SocialNetworkUserNameReadySignal,
// SocialNetworkServerVerificationCompleteSignal, SocialImageReadySignal,
// SocialProgressUpdatedSignal; then the commands of the login, the app request, the verification
// and of SocialNetworkUserEmailReadySignal, which becomes a singleton of this context only.
void BindSocialNetworkService(ioc::Context& context);
// After the social service bindings: RemoteImageService, and RelationshipsUpdateSignal running
// HandleRelationshipsUpdateCommand (which warms the picture cache with the friends' photos).
void BindRemoteImages(ioc::Context& context);
// Among the state models: RequestStateModel, RequestsManager, and RequestReceivedSignal running
// OnRequestReceivedCommand.
void BindRequests(ioc::Context& context);
// The teams: TeamScoreUpdatedSignal, TeamStateUpdatedSignal, TeamStateModel, RankChangedSignal,
// RegionalService, ITeamSyncService -> TeamSyncService; TeamSyncConnectionHandler a new instance
// for every injection point.
void BindTeams(ioc::InjectionBinder& binder);
// The games service: LeaderboardConfigModel, RequestShowLeaderboardSignal running
// ShowLeaderboardButtonCommand, RequestShowAchievementsSignal running ShowAchievementsCommand;
// and QuibGcGpgsService as the kernel's games-service maker, until UnbindGamesService. The game
// record behind the age gate (kernel::IGameRecordStore) is the game's to bind.
void BindGamesService(ioc::Context& context);
void UnbindGamesService();
// Among the model sync bindings: ISocialSync and SocialSync, two keys, one sync; then
// ServerResponseSignal.
void BindSocialSync(ioc::InjectionBinder& binder);
// Among the state models: SocialStateModel, also as kernel::IPlayerNameStore.
void BindSocialStateModel(ioc::InjectionBinder& binder);
// Among the state models, later: RelationshipStateModel, RelationshipScoreStateModel.
void BindRelationshipModels(ioc::InjectionBinder& binder);

}  // namespace online
