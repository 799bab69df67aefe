/*
 * Ties the economy's classes to the injection and command binders, in small groups that the caller
 * runs at its own steps. Most classes go through Shared; those also reachable by an interface are
 * written out with both keys in one Bind. Functions that attach commands take the whole context,
 * because commands are bound on Commands() and signals on Injection(). Nothing here asks a binder
 * for an instance, but Fallback looks at what is already bound, so its place in the order decides
 * its outcome.
 */
#include "economy/bindings/EconomyBindings.h"

#include "economy/EconomySignals.h"
#include "economy/energy/EnergySystemService.h"
#include "economy/events/EventSystemService.h"
#include "economy/match/MatchStateModel.h"
#include "economy/models/AchievementsConfigModel.h"
#include "economy/models/CategoryConfigModel.h"
#include "economy/models/CollectibleConfigModel.h"
#include "economy/models/CurrencyStateModel.h"
#include "economy/models/InventoryStateModel.h"
#include "economy/models/ItemConfigModel.h"
#include "economy/models/ItemGroupConfigModel.h"
#include "economy/models/ProgressStateModel.h"
#include "economy/models/RankConfigModel.h"
#include "economy/restrictions/RestrictionVerifier.h"
#include "economy/rewards/MysteryBoxCommands.h"
#include "economy/rewards/RewardService.h"
#include "economy/store/CollectGameElementsCommand.h"
#include "economy/store/CurrencyChangeCommands.h"
#include "economy/store/StoreManager.h"
#include "economy/store/StoreViews.h"
#include "kernel/interfaces/IFriendRequests.h"
#include "kernel/interfaces/IRemoteImages.h"

namespace economy {

namespace {
// The fold over the comma runs left to right, so types are bound in the order listed: Shared<A, B>
// binds A, then B, each as a singleton under its own class and visible across contexts.
template <class... T>
void Shared(ioc::InjectionBinder& binder) {
    (binder.Bind<T>().ToSingleton().CrossContext(), ...);
}

// The null form of I, unless a layer above bound I already.
template <class I, class Null>
void Fallback(ioc::InjectionBinder& binder) {
    // The check sees only bindings made before this call, so a real implementation has to be bound
    // earlier to be kept. The null object is made here and bound as a finished value, one shared
    // instance for the interface.
    if (!binder.GetBinding<I>()) binder.Bind<I>().ToValue(std::make_shared<Null>()).CrossContext();
}
}  // namespace

void BindEconomyModelEvents(ioc::InjectionBinder& binder) {
    Shared<UpdateItemsSignal, UpdateCurrencySignal, InsufficientCurrencySignal,
           CurrencyIncreasingSignal, CurrencyDecreasingSignal, RestrictionsNotMetSignal>(binder);
}

void BindEconomyConfigModels(ioc::InjectionBinder& binder) {
    Shared<ItemConfigModel, CategoryConfigModel, ItemGroupConfigModel, CollectibleConfigModel>(
        binder);
}

void BindEconomyStateModels(ioc::InjectionBinder& binder) {
    Shared<CurrencyStateModel, InventoryStateModel>(binder);
}

void BindStore(ioc::InjectionBinder& binder) {
    Shared<RewardItemBoughtSignal>(binder);
    // Both keys sit in one Bind, so a request for the interface and one for the class reach the
    // same StoreManager.
    binder.Bind<IStoreManager, StoreManager>().To<StoreManager>().ToSingleton().CrossContext();
}

void BindRestrictions(ioc::InjectionBinder& binder) { Shared<RestrictionVerifier>(binder); }

void BindProgressEvents(ioc::InjectionBinder& binder) {
    Shared<FirstWinInLevelSignal, RankUpSignal, TopScoreSignal>(binder);
}

void BindSocialProgressEvents(ioc::InjectionBinder& binder) {
    Shared<SocialProgressUpdatedSignal>(binder);
}

void BindProgressConfigModels(ioc::InjectionBinder& binder) { Shared<RankConfigModel>(binder); }

void BindAchievementsConfigModels(ioc::InjectionBinder& binder) {
    Shared<AchievementsConfigModel>(binder);
}

void BindProgressStateModels(ioc::InjectionBinder& binder) { Shared<ProgressStateModel>(binder); }

void BindMatchEvents(ioc::InjectionBinder& binder) {
    Shared<MatchStartSignal, MatchEndSignal, MatchScoreUpdatedSignal, MatchRestoreSignal>(binder);
}

void BindMatchModels(ioc::InjectionBinder& binder) {
    Shared<LevelStateModel, MatchStateModel>(binder);
}

void BindEconomyFallbacks(ioc::InjectionBinder& binder) {
    // Each interface is tested separately: with a real IRemoteImages already bound, the other
    // three are still decided on their own.
    Fallback<kernel::IZarnAnalyticsProvider, kernel::NullZarnAnalyticsProvider>(binder);
    Fallback<kernel::IPlayerProfileSource, kernel::NullPlayerProfileSource>(binder);
    Fallback<kernel::IRemoteImages, kernel::NullRemoteImages>(binder);
    Fallback<kernel::IFriendRequests, kernel::NullFriendRequests>(binder);
}

void BindEnergySystem(ioc::InjectionBinder& binder) {
    Shared<EnergyChargeCompleteSignal, EnergyConsumedCompleteSignal, EnergyStateModel,
           EnergySystemService>(binder);
}

void BindEventSystem(ioc::InjectionBinder& binder) {
    Shared<EventEndedSignal, EventConcludedSignal>(binder);
    binder.Bind<EventConfigModel, kernel::IEventSchedules>()
        .To<EventConfigModel>()
        .ToSingleton()
        .CrossContext();
    binder.Bind<EventStateModel, kernel::IEventStandings>()
        .To<EventStateModel>()
        .ToSingleton()
        .CrossContext();
    Shared<EventSystemService>(binder);
}

void BindRewards(ioc::InjectionBinder& binder) {
    Shared<RewardItemConfigModel, RewardConfigModel, RewardStateModel>(binder);
    binder.Bind<RewardService, kernel::IRewardSchedules>()
        .To<RewardService>()
        .ToSingleton()
        .CrossContext();
}

void BindMysteryBoxes(ioc::Context& context) {
    Shared<OpenMysteryBoxSignal, MysteryBoxOpenedSignal, DoubleUpMysteryBoxSignal,
           MysteryBoxAnnouncements>(context.Injection());
    // Sending the signal runs the command; MysteryBoxOpenedSignal, shared above, gets no command
    // here and is left to its listeners.
    context.Commands().Bind<OpenMysteryBoxSignal>().To<CollectMysteryBoxCommand>();
    context.Commands().Bind<DoubleUpMysteryBoxSignal>().To<DoubleUpMysteryBoxCommand>();
}

void BindCurrencyCommands(ioc::Context& context) {
    // Attaches commands only. The two signals themselves are bound by BindEconomyModelEvents, so
    // this group relies on that one.
    context.Commands().Bind<CurrencyIncreasingSignal>().To<CurrencyIncreasingCommand>();
    context.Commands().Bind<CurrencyDecreasingSignal>().To<CurrencyDecreasingCommand>();
}

void BindExamples(ioc::Context& context) {
    Shared<ExampleRequestOpenShopSignal>(context.Injection());
    context.Commands().Bind<ExampleRequestOpenShopSignal>().To<ExampleShopButtonCommand>();
}

void BindCollectGameElements(ioc::Context& context) {
    Shared<CollectGameElementsSignal>(context.Injection());
    // The signal carries a list, so one sending can grant several elements of different kinds.
    context.Commands().Bind<CollectGameElementsSignal>().To<CollectGameElementsCommand>();
}

}  // namespace economy
