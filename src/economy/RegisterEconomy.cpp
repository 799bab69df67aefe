/*
 * Describes the economy's classes to the type registry and instantiates the JSON mappings of some
 * of its records. Registration makes a type known, with its interfaces, base view and named
 * methods; which instance answers a request is decided by the functions in EconomyBindings.cpp,
 * and every economy class those bind as a singleton or command has its line here. A new model,
 * signal or command is therefore added in both places, and a record used through the header
 * templates also needs a mapping at the end.
 */
#include "economy/RegisterEconomy.h"

#include "economy/EconomySignals.h"
#include "economy/energy/EnergyCounterView.h"
#include "economy/energy/EnergyStateData.h"
#include "economy/energy/EnergySystemService.h"
#include "economy/events/EventCardViews.h"
#include "economy/events/EventConfigData.h"
#include "economy/events/EventExtendedView.h"
#include "economy/events/EventPlayerNameView.h"
#include "economy/events/EventStateData.h"
#include "economy/events/EventSystemService.h"
#include "economy/events/MessagesView.h"
#include "economy/match/MatchStateModel.h"
#include "economy/models/AchievementsButtonView.h"
#include "economy/models/AchievementsConfigData.h"
#include "economy/models/AchievementsConfigModel.h"
#include "economy/models/CategoryConfigModel.h"
#include "economy/models/CollectibleConfigModel.h"
#include "economy/models/CurrencyStateModel.h"
#include "economy/models/InventoryStateModel.h"
#include "economy/models/ItemConfigModel.h"
#include "economy/models/ItemGroupConfigModel.h"
#include "economy/models/ProgressStateData.h"
#include "economy/models/ProgressStateModel.h"
#include "economy/models/RankConfigModel.h"
#include "economy/records/CatalogueConfigData.h"
#include "economy/records/CurrencyStateData.h"
#include "economy/records/InventoryStateData.h"
#include "economy/restrictions/RestrictionVerifier.h"
#include "economy/rewards/MysteryBoxCommands.h"
#include "economy/rewards/RewardButtonView.h"
#include "economy/rewards/RewardConfigData.h"
#include "economy/rewards/RewardService.h"
#include "economy/rewards/RewardStateData.h"
#include "economy/store/CollectGameElementsCommand.h"
#include "economy/store/CurrencyChangeCommands.h"
#include "economy/store/StoreManager.h"
#include "economy/store/StoreViews.h"
#include "engine/EngineJson.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "presentation/RegisterPresentation.h"

namespace economy {

void RegisterEconomy(meta::Registry& registry) {
    // Makes the call repeatable: once the name "economy" is taken, a further call leaves before it
    // registers any type, so more than one caller can ask for this layer.
    if (!registry.FirstRegistration("economy")) return;
    // Comes ahead of the views below, which name presentation classes such as MainView and
    // GameView as their bases.
    presentation::RegisterPresentation(registry);
    registry.Type<GameElementData>();
    // The interface sorts a record by role: IStateData here, IConfigData for the catalogue and
    // other configuration, ISharedData for LevelStateData and EventStateData. Records without one,
    // such as GameElementData and ItemData, are registered as plain types.
    registry.Type<CurrencyStateData>().Implements<data::IStateData>();
    registry.Type<ItemData>();
    registry.Type<InventoryStateData>().Implements<data::IStateData>();
    registry.Type<ProgressStateData>().Implements<data::IStateData>();
    registry.Type<PlayerMatchData>();
    registry.Type<LevelMatchData>();
    registry.Type<MatchStateData>().Implements<data::IStateData>();
    registry.Type<LevelStateData>().Implements<data::ISharedData>();
    registry.Type<RewardConfigData>().Implements<data::IConfigData>();
    registry.Type<RewardItemConfigData>().Implements<data::IConfigData>();
    registry.Type<RewardItemData>();
    registry.Type<RewardStateData>().Implements<data::IStateData>();
    registry.Type<RankConfigData>().Implements<data::IConfigData>();
    registry.Type<AchievementsConfigData>().Implements<data::IConfigData>();
    registry.Type<ItemConfigData>().Implements<data::IConfigData>();
    registry.Type<ItemGroupConfigData>().Implements<data::IConfigData>();
    registry.Type<CategoryConfigData>().Implements<data::IConfigData>();
    registry.Type<CollectibleConfigData>().Implements<data::IConfigData>();

    registry.Type<EnergyStateData>().Implements<data::IStateData>();
    registry.Type<EventPrizeData>();
    registry.Type<EventConfigData>().Implements<data::IConfigData>();
    registry.Type<EventStateData>().Implements<data::ISharedData>();
    // Belongs to the kernel namespace, not to the economy's own records, but is registered along
    // with the event records.
    registry.Type<kernel::LeaderboardPlayerData>();

    registry.Type<ItemConfigModel>();
    registry.Type<ItemGroupConfigModel>();
    registry.Type<CategoryConfigModel>();
    registry.Type<CollectibleConfigModel>();
    registry.Type<CurrencyStateModel>();
    registry.Type<InventoryStateModel>();
    registry.Type<RankConfigModel>();
    registry.Type<AchievementsConfigModel>();
    registry.Type<ProgressStateModel>();
    registry.Type<LevelStateModel>();
    registry.Type<MatchStateModel>();
    registry.Type<RewardItemConfigModel>();
    registry.Type<RewardConfigModel>();
    registry.Type<RewardStateModel>();
    // The interface named here is also the second key under which BindRewards binds this service,
    // so a change to one of the two goes with a change to the other.
    registry.Type<RewardService>().Implements<kernel::IRewardSchedules>();
    registry.Type<MysteryBoxAnnouncements>();
    registry.Type<RestrictionVerifier>();
    registry.Type<StoreManager>().Implements<IStoreManager>();
    registry.Type<EnergyStateModel>();
    registry.Type<EnergySystemService>();
    // EventConfigModel and EventStateModel pair with BindEventSystem in the same way, while
    // EventSystemService is bound under its own class alone and names no interface.
    registry.Type<EventConfigModel>().Implements<kernel::IEventSchedules>();
    registry.Type<EventStateModel>().Implements<kernel::IEventStandings>();
    registry.Type<EventSystemService>();

    // Signals are registered one by one although they share a base template, because each is a
    // class of its own: CurrencyIncreasingSignal and CurrencyDecreasingSignal both carry a
    // GameElementData and are told apart only by their type.
    registry.Type<CurrencyIncreasingSignal>();
    registry.Type<CurrencyDecreasingSignal>();
    registry.Type<UpdateCurrencySignal>();
    registry.Type<InsufficientCurrencySignal>();
    registry.Type<UpdateItemsSignal>();
    registry.Type<RestrictionsNotMetSignal>();
    registry.Type<CollectGameElementsSignal>();
    registry.Type<FirstWinInLevelSignal>();
    registry.Type<RankUpSignal>();
    registry.Type<TopScoreSignal>();
    registry.Type<SocialProgressUpdatedSignal>();
    registry.Type<MatchStartSignal>();
    registry.Type<MatchEndSignal>();
    registry.Type<MatchScoreUpdatedSignal>();
    registry.Type<MatchRestoreSignal>();
    registry.Type<OpenMysteryBoxSignal>();
    registry.Type<MysteryBoxOpenedSignal>();
    registry.Type<DoubleUpMysteryBoxSignal>();
    registry.Type<RewardItemBoughtSignal>();
    registry.Type<ExampleRequestOpenShopSignal>();
    registry.Type<EnergyChargeCompleteSignal>();
    registry.Type<EnergyConsumedCompleteSignal>();
    registry.Type<EventEndedSignal>();
    registry.Type<EventConcludedSignal>();
    // A kernel signal, the one in this group that EconomySignals.h does not declare.
    registry.Type<kernel::RequestReceivedSignal>();

    // Each command in this group is the target of a signal in the binding functions:
    // CollectGameElementsCommand, for one, is bound to CollectGameElementsSignal.
    registry.Type<CollectGameElementsCommand>();
    registry.Type<CollectMysteryBoxCommand>();
    registry.Type<DoubleUpMysteryBoxCommand>();
    registry.Type<CurrencyIncreasingCommand>();
    registry.Type<CurrencyDecreasingCommand>();
    registry.Type<ExampleShopButtonCommand>();

    registry.Type<StorePanelView>().Base<presentation::MainView>();
    registry.Type<ExampleShopButtonView>().Base<presentation::GameView>();
    registry.Type<RewardButtonView>().Base<presentation::GameView>();
    // The string is the method's registered name and is separate from the C++ identifier: renaming
    // OnClick in the class does not change "OnClick" here, and anything that refers to the method
    // by name depends on the string.
    registry.Type<AchievementsButtonView>().Base<presentation::GamesServiceButtonView>().Method(
        "OnClick", &AchievementsButtonView::OnClick);
    registry.Type<EnergyCounterView>().Base<presentation::MainView>();
    registry.Type<EventAvailableView>().Base<presentation::MainView>().Method(
        "RegisterToEvent", &EventAvailableView::RegisterToEvent);
    registry.Type<EventCurentView>().Base<presentation::MainView>().Method("Go",
                                                                           &EventCurentView::Go);
    registry.Type<EventExtendedView>().Base<presentation::GameView>().Method(
        "CheckEvents", &EventExtendedView::CheckEvents);
    registry.Type<EventPlayerNameView>().Base<presentation::MainView>().Method(
        "OnClick", &EventPlayerNameView::OnClick);
    registry.Type<MessagesView>().Base<presentation::MainView>();
}

}  // namespace economy

// The JSON mappings of the records that the layer's models and loaders read and write through
// header templates, for the files that use them without meta/Json.h (see meta/JsonMapping.h).
template struct meta::JsonMappingOf<economy::AchievementsConfigData>;
// An explicit instantiation has to stand in a namespace that encloses its template, so these lines
// come after the economy namespace closes and name meta in full. Each needs the template's
// definition and the complete record, which the includes above supply, and the program may hold
// only one such definition per record.
template struct meta::JsonMappingOf<economy::CategoryConfigData>;
template struct meta::JsonMappingOf<economy::CollectibleConfigData>;
template struct meta::JsonMappingOf<economy::CurrencyStateData>;
template struct meta::JsonMappingOf<economy::EnergyStateData>;
template struct meta::JsonMappingOf<economy::EventConfigData>;
template struct meta::JsonMappingOf<economy::EventStateData>;
template struct meta::JsonMappingOf<economy::InventoryStateData>;
template struct meta::JsonMappingOf<economy::ItemConfigData>;
template struct meta::JsonMappingOf<economy::ItemGroupConfigData>;
template struct meta::JsonMappingOf<economy::ProgressStateData>;
template struct meta::JsonMappingOf<economy::RewardConfigData>;
template struct meta::JsonMappingOf<economy::RewardItemConfigData>;
// Registering a type and instantiating its mapping are separate steps: MatchStateData,
// LevelStateData and RankConfigData are registered above and have no line in this list.
template struct meta::JsonMappingOf<economy::RewardStateData>;
