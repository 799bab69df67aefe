#pragma once
// The economy's signals, each one instance shared by all contexts.
#include <cstdint>
#include <string>
#include <vector>

#include "economy/elements/GameElementData.h"
#include "economy/records/CatalogueConfigData.h"
#include "economy/records/CurrencyStateData.h"
#include "economy/records/MatchStateData.h"
#include "economy/records/MysteryBoxData.h"
#include "platform/ioc/Signal.h"

namespace economy {

// Before a currency is raised / lowered, with the amount.
class CurrencyIncreasingSignal : public ioc::Signal<GameElementData> {};
class CurrencyDecreasingSignal : public ioc::Signal<GameElementData> {};
// After every raise or lowering, with the currency model's own record (read it, never change it).
class UpdateCurrencySignal : public ioc::Signal<CurrencyStateData> {};
// A sufficiency test met a currency the player does not hold at all.
class InsufficientCurrencySignal : public ioc::Signal<CurrencyStateData> {};
// Bound with the others; nothing sends it.
class UpdateItemsSignal : public ioc::Signal<> {};

// The restrictions that failed a test, in the order given.
class RestrictionsNotMetSignal : public ioc::Signal<std::vector<GameElementData>> {};
// Elements to grant: CollectGameElementsCommand adds each to the model of its kind.
class CollectGameElementsSignal : public ioc::Signal<std::vector<GameElementData>> {};
// An item of type Reward was just bought.
class RewardItemBoughtSignal : public ioc::Signal<ItemConfigData> {};
// Progress: the new highest level won, the new rank index, the new top score; the progress state
// reloaded after a server sync.
class FirstWinInLevelSignal : public ioc::Signal<int32_t> {};
class RankUpSignal : public ioc::Signal<int32_t> {};
class TopScoreSignal : public ioc::Signal<int32_t> {};
class SocialProgressUpdatedSignal : public ioc::Signal<> {};
// Matches: a copy of the record at a start; the end, once progress and level result are kept;
// the local player's score before a change. MatchRestoreSignal: nothing sends it.
class MatchStartSignal : public ioc::Signal<MatchStateData> {};
class MatchEndSignal : public ioc::Signal<> {};
class MatchScoreUpdatedSignal : public ioc::Signal<int32_t> {};
class MatchRestoreSignal : public ioc::Signal<MatchStateData> {};
// Mystery boxes: the box item to open; the prize announced; the prize to grant once more.
class OpenMysteryBoxSignal : public ioc::Signal<ItemConfigData> {};
class MysteryBoxOpenedSignal : public ioc::Signal<MysteryBoxData> {};
class DoubleUpMysteryBoxSignal : public ioc::Signal<MysteryBoxData> {};
// The example shop button asks for the shop.
class ExampleRequestOpenShopSignal : public ioc::Signal<> {};
// Energy: units were added (a charge, also of 0 units, or the first fill) / taken.
class EnergyChargeCompleteSignal : public ioc::Signal<> {};
class EnergyConsumedCompleteSignal : public ioc::Signal<> {};
// Live events, with the event's id: the running event was found ended; the player's
// registration was concluded.
class EventEndedSignal : public ioc::Signal<std::string> {};
class EventConcludedSignal : public ioc::Signal<std::string> {};

}  // namespace economy
