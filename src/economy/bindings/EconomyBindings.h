#pragma once
// The economy's bindings in the main context, group by group, for the composition root to call
// at the matching steps of its start (every row a cross-context singleton of its own class unless
// said otherwise). Each needs the data store's bindings (IGameDB, the sync signals) and the
// engine logger in place before anything it binds is first asked for.
#include "platform/ioc/Context.h"

namespace economy {

// Among the model events: UpdateItemsSignal, UpdateCurrencySignal, InsufficientCurrencySignal,
// CurrencyIncreasingSignal, CurrencyDecreasingSignal, RestrictionsNotMetSignal.
void BindEconomyModelEvents(ioc::InjectionBinder& binder);
// Among the config models, in order: ItemConfigModel, CategoryConfigModel, ItemGroupConfigModel,
// CollectibleConfigModel.
void BindEconomyConfigModels(ioc::InjectionBinder& binder);
// Among the state models, in order: CurrencyStateModel, InventoryStateModel.
void BindEconomyStateModels(ioc::InjectionBinder& binder);
// The store: RewardItemBoughtSignal; IStoreManager and StoreManager, two keys, one store.
void BindStore(ioc::InjectionBinder& binder);
// The restriction verifier.
void BindRestrictions(ioc::InjectionBinder& binder);
// Progress and ranks. Among the model events: FirstWinInLevelSignal, RankUpSignal, TopScoreSignal.
void BindProgressEvents(ioc::InjectionBinder& binder);
// Among the social-network bindings: SocialProgressUpdatedSignal.
void BindSocialProgressEvents(ioc::InjectionBinder& binder);
// Among the config models, after BindEconomyConfigModels: RankConfigModel.
void BindProgressConfigModels(ioc::InjectionBinder& binder);
// Among the config models, after BindProgressConfigModels: AchievementsConfigModel.
void BindAchievementsConfigModels(ioc::InjectionBinder& binder);
// Among the state models, after BindEconomyStateModels: ProgressStateModel (the restriction
// verifier and CollectGameElementsCommand need it).
void BindProgressStateModels(ioc::InjectionBinder& binder);
// Matches. Among the match bindings: MatchStartSignal, MatchEndSignal, MatchScoreUpdatedSignal,
// MatchRestoreSignal.
void BindMatchEvents(ioc::InjectionBinder& binder);
// Among the state models, after BindProgressStateModels: LevelStateModel, MatchStateModel.
void BindMatchModels(ioc::InjectionBinder& binder);
// Do-nothing providers of what the economy asks of services not built yet: the publishing
// analytics (kernel::IZarnAnalyticsProvider), the social profile (kernel::IPlayerProfileSource),
// remote images (kernel::IRemoteImages: no picture) and friend requests (kernel::IFriendRequests:
// none).
// The upload request (kernel::IDataSync) comes from the model synchronisation.
void BindEconomyFallbacks(ioc::InjectionBinder& binder);
// Rewards. Among the config models, after BindProgressConfigModels: RewardItemConfigModel,
// RewardConfigModel; among the state models: RewardStateModel; then RewardService. The game clock
// (kernel::IGameClock) must be bound.
void BindRewards(ioc::InjectionBinder& binder);
// Energy, after BindEconomyStateModels: EnergyChargeCompleteSignal,
// EnergyConsumedCompleteSignal, EnergyStateModel, EnergySystemService. The game clock
// (kernel::IGameClock) and the general parameters must be bound.
void BindEnergySystem(ioc::InjectionBinder& binder);
// Live events: EventEndedSignal, EventConcludedSignal; EventConfigModel
// (also as kernel::IEventSchedules, for the ticker); EventStateModel (also as
// kernel::IEventStandings, for the event requests); EventSystemService. The clock, the routine
// factory and the online services' kernel::IEventRequests, IServerErrorHandler, IPlayerIdSource
// and INetworkStatus must be bound.
void BindEventSystem(ioc::InjectionBinder& binder);
// Mystery boxes, in the main context after BindRewards: OpenMysteryBoxSignal with
// CollectMysteryBoxCommand, MysteryBoxOpenedSignal, DoubleUpMysteryBoxSignal with
// DoubleUpMysteryBoxCommand, and the record of the last prize announced.
void BindMysteryBoxes(ioc::Context& context);
// Among the analytics bindings: the do-nothing commands on the shared currency signals bound by
// BindEconomyModelEvents.
void BindCurrencyCommands(ioc::Context& context);
// ExampleRequestOpenShopSignal with ExampleShopButtonCommand.
void BindExamples(ioc::Context& context);
// Among the closing bindings: CollectGameElementsSignal with CollectGameElementsCommand.
void BindCollectGameElements(ioc::Context& context);

}  // namespace economy
