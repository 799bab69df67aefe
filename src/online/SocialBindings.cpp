/*
 * Fills a context's injection and command binders with the social rows, one function per group,
 * and keeps no state of its own. Injection rows decide which object a key yields, and command rows
 * decide which command runs when a signal fires. The groups lean on each other through shared
 * signals: the command row in BindRemoteImages hangs on RelationshipsUpdateSignal, whose injection
 * row comes from BindSocialService. BindGamesService also installs a maker outside the context,
 * which UnbindGamesService takes out again.
 */
#include "online/SocialBindings.h"

#include "online/gamesservice/GamesServiceCommands.h"
#include "online/gamesservice/GamesServiceSignals.h"
#include "online/gamesservice/LeaderboardConfigModel.h"
#include "online/gamesservice/QuibGcGpgsService.h"
#include "online/images/RemoteImageService.h"
#include "online/requests/OnRequestReceivedCommand.h"
#include "online/requests/RequestStateModel.h"
#include "online/requests/RequestsManager.h"
#include "online/social/HandleRelationshipsUpdateCommand.h"
#include "online/social/HandleSocialServerVerificationCompleteCommand.h"
#include "online/social/RelationshipScoreStateModel.h"
#include "online/social/RelationshipStateModel.h"
#include "online/social/SocialNetworkAppRequestResultCommand.h"
#include "online/social/SocialNetworkAuthenticateCommand.h"
#include "online/social/SocialNetworkUserEmailReadyCommand.h"
#include "online/social/SocialServiceAuthenticateCommand.h"
#include "online/social/SocialServiceEvents.h"
#include "online/social/SocialSignals.h"
#include "online/social/SocialStateModel.h"
#include "online/social/SocialSync.h"
#include "online/teams/TeamSyncService.h"

namespace online {

namespace {
// The fold over the comma operator binds the types one by one, left to right, in the order the
// caller lists them. A type that needs a second key or another implementation can't go through
// here, as each type is its own key and its own class.
template <class... T>
void Shared(ioc::InjectionBinder& binder) {
    (binder.Bind<T>().ToSingleton().CrossContext(), ...);
}
}  // namespace

// The authenticate signal gets its injection row before its command row, so the command binder
// meets a key that is already a cross-context singleton.
void BindSocialService(ioc::Context& context) {
    auto& binder = context.Injection();
    Shared<SocialServiceAuthenticateSignal>(binder);
    context.Commands()
        .Bind<SocialServiceAuthenticateSignal>()
        .To<SocialServiceAuthenticateCommand>();
    Shared<SocialServiceEvents, SocialSyncStartedSignal, SocialSyncCompletedSignal,
           ReportSocialProgressSignal, RelationshipsScoresUpdateSignal, RelationshipsUpdateSignal>(
        binder);
}

void BindSocialNetworkService(ioc::Context& context) {
    // SocialNetworkUserEmailReadySignal is left out of this list on purpose of scope: adding it
    // would share it across contexts, while below it has a command row only.
    Shared<SocialNetworkInitSignal, SocialNetworkLoginCompletedSignal, SocialNetworkPhotoSignal,
           SocialNetworkAppRequestSignal, SocialNetworkUserNameReadySignal,
           SocialNetworkServerVerificationCompleteSignal, SocialImageReadySignal,
           SocialProgressUpdatedSignal>(context.Injection());
    auto& commands = context.Commands();
    commands.Bind<SocialNetworkLoginCompletedSignal>().To<SocialNetworkAuthenticateCommand>();
    commands.Bind<SocialNetworkAppRequestSignal>().To<SocialNetworkAppRequestResultCommand>();
    commands.Bind<SocialNetworkServerVerificationCompleteSignal>()
        .To<HandleSocialServerVerificationCompleteCommand>();
    commands.Bind<SocialNetworkUserEmailReadySignal>().To<SocialNetworkUserEmailReadyCommand>();
}

void BindRemoteImages(ioc::Context& context) {
    // Both keys stand in one Bind call, so asking for the class or for the kernel interface yields
    // the same service and the same picture cache. Two separate singleton rows would make two
    // services.
    context.Injection()
        .Bind<RemoteImageService, kernel::IRemoteImages>()
        .To<RemoteImageService>()
        .ToSingleton()
        .CrossContext();
    context.Commands().Bind<RelationshipsUpdateSignal>().To<HandleRelationshipsUpdateCommand>();
}

void BindRequests(ioc::Context& context) {
    // One model under two keys: what is written through RequestStateModel is seen through
    // kernel::IFriendRequests.
    context.Injection()
        .Bind<RequestStateModel, kernel::IFriendRequests>()
        .To<RequestStateModel>()
        .ToSingleton()
        .CrossContext();
    Shared<RequestsManager, kernel::RequestReceivedSignal>(context.Injection());
    context.Commands().Bind<kernel::RequestReceivedSignal>().To<OnRequestReceivedCommand>();
}

void BindTeams(ioc::InjectionBinder& binder) {
    Shared<TeamScoreUpdatedSignal, TeamStateUpdatedSignal, TeamStateModel, RankChangedSignal,
           RegionalService>(binder);
    binder.Bind<ITeamSyncService>().To<TeamSyncService>().ToSingleton().CrossContext();
    // Without ToSingleton the handler is not shared, so no two users of it mix their connection
    // state.
    binder.Bind<TeamSyncConnectionHandler>().CrossContext();
}

void BindGamesService(ioc::Context& context) {
    // A static call: the maker belongs to no context and outlives this one unless
    // UnbindGamesService clears it.
    kernel::IGcGpgsService::InstallMaker(&QuibGcGpgsService::MakeWhenBacked);
    Shared<LeaderboardConfigModel, RequestShowLeaderboardSignal,
           kernel::RequestShowAchievementsSignal>(context.Injection());
    auto& commands = context.Commands();
    commands.Bind<RequestShowLeaderboardSignal>().To<ShowLeaderboardButtonCommand>();
    commands.Bind<kernel::RequestShowAchievementsSignal>().To<ShowAchievementsCommand>();
}

// Passing null takes the maker out; call it when the context that ran BindGamesService goes away.
void UnbindGamesService() { kernel::IGcGpgsService::InstallMaker(nullptr); }

void BindSocialSync(ioc::InjectionBinder& binder) {
    // SocialSync is bound here and not through Shared, because a row of its own would give the
    // class key a different object from the ISocialSync key.
    binder.Bind<ISocialSync, SocialSync>().To<SocialSync>().ToSingleton().CrossContext();
    Shared<ServerResponseSignal>(binder);
}

void BindSocialStateModel(ioc::InjectionBinder& binder) {
    // Also the store of the player's name for the live events' name entry.
    binder.Bind<SocialStateModel, kernel::IPlayerNameStore>()
        .To<SocialStateModel>()
        .ToSingleton()
        .CrossContext();
}

void BindRelationshipModels(ioc::InjectionBinder& binder) {
    Shared<RelationshipStateModel, RelationshipScoreStateModel>(binder);
}

}  // namespace online
