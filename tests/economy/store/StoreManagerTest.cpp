// Sales end to end: what the player holds before and after, the result code and the signals,
// and what the database rows hold.
#include <gtest/gtest.h>

#include "economy/EconomyFixture.h"
#include "economy/records/CurrencyStateData.h"
#include "economy/records/InventoryStateData.h"

namespace economytest {
namespace {

using economy::BuyItemResultCode;
using economy::CurrencyType;
using Events = std::vector<std::string>;

// One sale: the holdings before, the request, and everything expected afterwards. Holdings are
// written as "soft=10" for currencies and "soft10:1" for items, where a trailing * marks the item
// in use.
struct SaleCase {
    const char* what;
    // An empty text means the currency was never held, which differs from holding too little: both
    // end in InsufficientCurrency, but only the first raises the "insufficient" signal.
    const char* currencies;  // held before
    const char* items;
    // True buys the id as an item group, which is either a pack sold as one or an upgrade chain
    // that sells its next step.
    bool group;
    const char* id;
    // Used for single items only; a group purchase is not passed a currency type.
    CurrencyType type;
    // Restrictions are checked before the balance: "locked" with no soft gives RestrictionsNotMet,
    // not InsufficientCurrency.
    BuyItemResultCode code;
    const char* currenciesAfter;
    // A chain sale moves the in-use mark to the new step and keeps the older ones: "up_a:1*"
    // becomes "up_a:1 up_b:1*".
    const char* itemsAfter;
    // The full list in order of arrival, payment before goods. An empty list means that no
    // recorded signal may appear.
    Events events;
};

// Costs that name the same currency are added up: "twice" asks for 5 and 5, so 8 soft fail
// although they cover each part, and 10 are taken in one step. Amounts are bounded by 2147483647:
// a balance of 2147483597 can take the 50 hard of "coins", while 2147483600 cannot, and then the
// price is not taken either. The same bound refuses an item, or a pack with a member, already held
// at the limit. The chain steps cost 1, 2 and 3 soft, and past the last step there is nothing to
// buy.
const SaleCase kSales[] = {
    {"exact price",
     "soft=10",
     "",
     false,
     "soft10",
     CurrencyType::AutoDetect,
     BuyItemResultCode::Success,
     "soft=0",
     "soft10:1",
     {"decreasing soft 10", "collect Item soft10 1"}},
    {"one short",
     "soft=9",
     "",
     false,
     "soft10",
     CurrencyType::AutoDetect,
     BuyItemResultCode::InsufficientCurrency,
     "soft=9",
     "",
     {}},
    {"currency never held",
     "",
     "",
     false,
     "soft10",
     CurrencyType::AutoDetect,
     BuyItemResultCode::InsufficientCurrency,
     "",
     "",
     {"insufficient"}},
    {"restriction before currency",
     "soft=0",
     "",
     false,
     "locked",
     CurrencyType::AutoDetect,
     BuyItemResultCode::RestrictionsNotMet,
     "soft=0",
     "",
     {"restrictions 1"}},
    {"restriction met",
     "soft=1",
     "soft10:1",
     false,
     "locked",
     CurrencyType::AutoDetect,
     BuyItemResultCode::Success,
     "soft=0",
     "soft10:1 locked:1",
     {"decreasing soft 1", "collect Item locked 1"}},
    {"alternative costs",
     "hard=5",
     "",
     false,
     "hardalt",
     CurrencyType::AutoDetect,
     BuyItemResultCode::Success,
     "hard=0",
     "hardalt:1",
     {"decreasing hard 5", "collect Item hardalt 1"}},
    {"no costs, auto-detect",
     "soft=9",
     "",
     false,
     "free",
     CurrencyType::AutoDetect,
     BuyItemResultCode::Error,
     "soft=9",
     "",
     {}},
    {"no costs, in-game currency",
     "soft=9",
     "",
     false,
     "free",
     CurrencyType::VirtualCurrency,
     BuyItemResultCode::Error,
     "soft=9",
     "",
     {}},
    {"currency item",
     "soft=1",
     "",
     false,
     "coins",
     CurrencyType::VirtualCurrency,
     BuyItemResultCode::Success,
     "soft=0 hard=50",
     "",
     {"decreasing soft 1", "collect Currency hard 50"}},
    {"reward item",
     "soft=2",
     "",
     false,
     "reward",
     CurrencyType::AutoDetect,
     BuyItemResultCode::Success,
     "soft=0",
     "reward:1",
     {"decreasing soft 2", "collect Item reward 1", "reward reward"}},
    {"soft named twice, held once",
     "soft=8",
     "",
     false,
     "twice",
     CurrencyType::AutoDetect,
     BuyItemResultCode::InsufficientCurrency,
     "soft=8",
     "",
     {}},
    {"soft named twice, held twice",
     "soft=10",
     "",
     false,
     "twice",
     CurrencyType::AutoDetect,
     BuyItemResultCode::Success,
     "soft=0",
     "twice:1",
     {"decreasing soft 10", "collect Item twice 1"}},
    {"unknown item",
     "soft=9",
     "",
     false,
     "ghost",
     CurrencyType::AutoDetect,
     BuyItemResultCode::Error,
     "soft=9",
     "",
     {}},
    {"pack",
     "soft=6",
     "",
     true,
     "pack",
     CurrencyType::AutoDetect,
     BuyItemResultCode::Success,
     "soft=0",
     "a:1 b:1",
     {"decreasing soft 6", "collect Currency soft 0", "collect Item a 1", "collect Item b 1"}},
    {"pack one short",
     "soft=5",
     "",
     true,
     "pack",
     CurrencyType::AutoDetect,
     BuyItemResultCode::InsufficientCurrency,
     "soft=5",
     "",
     {}},
    {"pack without pack cost",
     "soft=9",
     "",
     true,
     "pack_nocost",
     CurrencyType::AutoDetect,
     BuyItemResultCode::Error,
     "soft=9",
     "",
     {}},
    {"one-member pack grants once",
     "soft=4",
     "",
     true,
     "pack_one",
     CurrencyType::AutoDetect,
     BuyItemResultCode::Success,
     "soft=0",
     "a:1",
     {"decreasing soft 4", "collect Item a 1"}},
    {"pack member missing from the catalogue",
     "soft=9",
     "",
     true,
     "pack_ghost",
     CurrencyType::AutoDetect,
     BuyItemResultCode::Error,
     "soft=9",
     "",
     {}},
    {"unknown group",
     "soft=9",
     "",
     true,
     "ghost_group",
     CurrencyType::AutoDetect,
     BuyItemResultCode::Error,
     "soft=9",
     "",
     {}},
    {"a currency pack past the balance's bound",
     "soft=5 hard=2147483600",
     "",
     false,
     "coins",
     CurrencyType::AutoDetect,
     BuyItemResultCode::Error,
     "soft=5 hard=2147483600",
     "",
     {}},
    {"a currency pack that fills the balance to the bound",
     "soft=5 hard=2147483597",
     "",
     false,
     "coins",
     CurrencyType::AutoDetect,
     BuyItemResultCode::Success,
     "soft=4 hard=2147483647",
     "",
     {"decreasing soft 1", "collect Currency hard 50"}},
    {"an item held at the bound",
     "soft=9",
     "a:2147483647",
     false,
     "a",
     CurrencyType::AutoDetect,
     BuyItemResultCode::Error,
     "soft=9",
     "a:2147483647",
     {}},
    {"a pack whose member is held at the bound",
     "soft=9",
     "b:2147483647",
     true,
     "pack",
     CurrencyType::AutoDetect,
     BuyItemResultCode::Error,
     "soft=9",
     "b:2147483647",
     {}},
    {"chain, nothing in use",
     "soft=1",
     "",
     true,
     "chain",
     CurrencyType::AutoDetect,
     BuyItemResultCode::Success,
     "soft=0",
     "up_a:1*",
     {"decreasing soft 1", "collect Item up_a 1"}},
    {"chain A to B",
     "soft=2",
     "up_a:1*",
     true,
     "chain",
     CurrencyType::AutoDetect,
     BuyItemResultCode::Success,
     "soft=0",
     "up_a:1 up_b:1*",
     {"decreasing soft 2", "collect Item up_b 1"}},
    {"chain B to C",
     "soft=5",
     "up_a:1 up_b:1*",
     true,
     "chain",
     CurrencyType::AutoDetect,
     BuyItemResultCode::Success,
     "soft=2",
     "up_a:1 up_b:1 up_c:1*",
     {"decreasing soft 3", "collect Item up_c 1"}},
    {"chain past C",
     "soft=9",
     "up_c:1*",
     true,
     "chain",
     CurrencyType::AutoDetect,
     BuyItemResultCode::Error,
     "soft=9",
     "up_c:1*",
     {}},
    {"chain step one short",
     "soft=1",
     "up_a:1*",
     true,
     "chain",
     CurrencyType::AutoDetect,
     BuyItemResultCode::InsufficientCurrency,
     "soft=1",
     "up_a:1*",
     {}},
};

class StoreSale : public EconomyFixture {};

TEST_F(StoreSale, EachSaleEndsWithItsCodeHoldingsAndSignals) {
    for (const SaleCase& c : kSales) {
        SCOPED_TRACE(c.what);
        // A fresh player for every case: rows set, models told to reload.
        Hold(c.currencies, c.items);
        ASSERT_TRUE(Currency().Load());
        ASSERT_TRUE(Inventory().Load());
        // All cases run in one fixture, so what the previous case recorded has to go before the
        // lists are compared.
        events.clear();
        Record();
        const auto code = c.group ? BuyGroup(c.id) : Buy(c.id, c.type);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(Currencies(), c.currenciesAfter);
        EXPECT_EQ(Items(), c.itemsAfter);
        EXPECT_EQ(events, c.events);
        // What the models hold is what the rows hold.
        ASSERT_TRUE(Currency().Load());
        ASSERT_TRUE(Inventory().Load());
        EXPECT_EQ(Currencies(), c.currenciesAfter);
        EXPECT_EQ(Items(), c.itemsAfter);
        // Paired with Record in each round, so that setting up the next case is not recorded.
        StopRecording();
    }
}

// A price that cannot be read must not turn into zero, or the item would sell for nothing. The row
// is left out as a whole, even when another of its costs is fine.
TEST_F(StoreSale, APriceWhoseAmountIsNoWholeNumberLeavesItsRowOutAndSellsNothing) {
    struct Case {
        const char* what;
        const char* json;
        // The text looked for includes the path to the bad amount, such as costs[1].value for the
        // second cost. For a text or a fraction only the path is compared, not the reason after
        // it.
        const char* logged;
    };
    const Case cases[] = {
        {"a null cost", R"({"id":"h","costs":[{"type":0,"key":"soft","value":null}]})",
         "row h: costs[0].value: a price amount must be a whole number, not null"},
        {"a null second cost",
         R"({"id":"h","costs":[{"type":0,"key":"soft","value":1},{"type":0,"key":"hard","value":null}]})",
         "row h: costs[1].value: a price amount must be a whole number, not null"},
        {"a null alternative cost",
         R"({"id":"h","alternativeCosts":[{"type":0,"key":"hard","value":null}]})",
         "row h: alternativeCosts[0].value: a price amount must be a whole number, not null"},
        {"a text amount", R"({"id":"h","costs":[{"type":0,"key":"soft","value":"3"}]})",
         "row h: costs[0].value"},
        {"a fraction", R"({"id":"h","costs":[{"type":0,"key":"soft","value":1.5}]})",
         "row h: costs[0].value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hold("soft=8 hard=3");
        // Every case uses the id "h", so the row of the case before is removed first.
        Sql("DELETE FROM item_config WHERE item_config_id = 'h'");
        AddConfig("item_config", "h", c.json);
        // Cleared just before the reload, so a line found below was logged for this case's row.
        console.Clear();
        // The signal makes the item model read its table again; the row inserted above takes
        // effect only through it.
        Dispatch<data::SyncConfigsSignal>({"item_config"});
        ASSERT_TRUE(Currency().Load());
        EXPECT_FALSE(Model<economy::ItemConfigModel>().GetItem("h"));
        EXPECT_TRUE(console.Contains(c.logged));
        // To the store, a row left out is an unknown item. The 8 soft and 3 hard would cover the
        // readable cost of the second case, so the refusal comes from the bad price and not from
        // the balance.
        EXPECT_EQ(Buy("h"), BuyItemResultCode::Error);
        EXPECT_EQ(Currencies(), "soft=8 hard=3");
        EXPECT_TRUE(Model<economy::ItemConfigModel>().GetItem("soft3"));  // the sound rows stay
    }
}

TEST_F(StoreSale, RefusalsLogTheirLines) {
    struct Case {
        const char* what;
        bool group;
        const char* id;
        CurrencyType type;
        const char* line;  // empty: no line of that kind
    };
    const Case cases[] = {
        {"no costs", false, "free", CurrencyType::AutoDetect,
         "Attempted to purchase an item with no defined costs"},
        {"short", false, "soft10", CurrencyType::AutoDetect,
         "StoreManager: StoreManager.BuyItemByCostArray - Insufficient currency for item - soft10"},
        {"restriction", false, "locked", CurrencyType::AutoDetect,
         "StoreManager: StoreManager.BuyItemByCostArray - Restrictions not met for item - locked"},
        {"pack without cost", true, "pack_nocost", CurrencyType::AutoDetect,
         "Cannot find a pack cost item for item group with id pack_nocost"},
        {"missing member", true, "pack_ghost", CurrencyType::AutoDetect,
         "StoreManager: BuyItemPack - Pack pack_ghost holds the unknown item ghost"},
        {"unknown group", true, "nope", CurrencyType::AutoDetect,
         "StoreManager: Attempted to buy a non existing group with id nope"},
        {"failed pack", true, "pack", CurrencyType::AutoDetect,
         "StoreManager: BuyItemPack - Will not collect game elements since buy attempt failed. "
         "Result code: InsufficientCurrency"},
    };
    // One soft is chosen so that each case fails for its own reason: it pays for "locked", whose
    // restriction then refuses it, but falls short of the 10 for "soft10" and the 6 for the pack.
    // Refused sales take nothing, so one setup serves all cases.
    Hold("soft=1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        console.Clear();
        (void)(c.group ? BuyGroup(c.id) : Buy(c.id, c.type));
        EXPECT_TRUE(console.Contains(c.line));
    }
}

TEST_F(StoreSale, ASuccessWritesBothRowsOutdatedAndOneUploadTakesThem) {
    Hold("soft=12");
    ASSERT_EQ(Buy("soft10"), BuyItemResultCode::Success);
    // Of 12 soft, 10 are paid and 2 are left. The text is compared exactly, so a change to field
    // names, their order or the defaults written for a new item shows here. The 1 after the bar
    // marks the row for upload.
    EXPECT_EQ(StateRow("currencyState"), R"({"currencies":[{"type":0,"key":"soft","value":2}]}|1)");
    EXPECT_EQ(
        StateRow("inventoryState"),
        R"({"items":[{"itemConfigId":"soft10","quantity":1,"category":"","inUse":false,"properties":[]}]}|1)");
    // A single call hands out both rows, so the payment and the item can travel in the same
    // upload.
    const data::SyncUpdates updates = db->GetOutdatedData();
    EXPECT_EQ(updates.playerData.count("currencyState"), 1u);
    EXPECT_EQ(updates.playerData.count("inventoryState"), 1u);
}

TEST_F(StoreSale, ARefusedSaleLeavesRowsAndSyncStatusAsTheyWere) {
    Hold("soft=9", "a:1");
    // The row text includes the sync flag, so a refused sale that merely marked the row for upload
    // would be noticed as well.
    const std::string currency = StateRow("currencyState");
    const std::string inventory = StateRow("inventoryState");
    // Each id is refused on a different path: too little soft (9 of 10), no costs, not in the
    // catalogue, and a restriction not met although its price of 1 is covered.
    for (const char* id : {"soft10", "free", "ghost", "locked"}) {
        SCOPED_TRACE(id);
        EXPECT_NE(Buy(id), BuyItemResultCode::Success);
        EXPECT_EQ(StateRow("currencyState"), currency);
        EXPECT_EQ(StateRow("inventoryState"), inventory);
    }
    // The pack is found but one of its members is not, so the refusal must come before any soft is
    // taken.
    EXPECT_NE(BuyGroup("pack_ghost"), BuyItemResultCode::Success);
    EXPECT_EQ(StateRow("currencyState"), currency);
}

TEST_F(StoreSale, ASecondSaleAfterASyncPaysWithTheSyncedAmount) {
    Hold("soft=20");
    ASSERT_EQ(Buy("soft10"), BuyItemResultCode::Success);
    // The first sale leaves 10 soft, exactly the price of another. The synced 3 must replace it,
    // since a model still holding the old balance would let the second sale through.
    ASSERT_TRUE(db->SyncState("currencyState", CurrencyJson("soft=3")));
    // Replacing the row does not change what the model holds; this signal tells it to read the row
    // again.
    Dispatch<data::SyncStatesSignal>({"currencyState"});
    EXPECT_EQ(Buy("soft10"), BuyItemResultCode::InsufficientCurrency);
    EXPECT_EQ(Currencies(), "soft=3");
    EXPECT_EQ(Items(), "soft10:1");
}

TEST_F(StoreSale, AWriteThatFailsTakesNothingAndTheModelsShowTheRows) {
    Hold("soft=12");
    // The second row of the sale cannot be written: the first must not stay written either.
    Sql("CREATE TRIGGER refuse BEFORE UPDATE ON state WHEN NEW.state_id = 'inventoryState' "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // Taken before the sale. SQLite's ABORT undoes only the statement that failed, so an earlier
    // write of the payment goes away only if the whole transaction is rolled back.
    const std::string currency = StateRow("currencyState");
    EXPECT_EQ(Buy("soft10"), BuyItemResultCode::Error);
    EXPECT_EQ(StateRow("currencyState"), currency);
    // The model is back at 12 and not at the 2 it would show had the payment stayed in memory.
    EXPECT_EQ(Currencies(), "soft=12");
    EXPECT_EQ(Items(), "");
    EXPECT_TRUE(console.Contains("StoreManager: The sale could not be saved; nothing was bought"));
}

TEST_F(StoreSale, ASaleStartedFromASaleSignalIsRefused) {
    Hold("soft=20");
    std::vector<BuyItemResultCode> inner;
    // The listener runs while the outer sale is still under way and tries to buy the same item.
    // The 20 soft would pay for both, so the inner refusal is not about money.
    Injection().GetInstance<economy::CurrencyDecreasingSignal>()->AddListener(
        [&](const economy::GameElementData&) { inner.push_back(Buy("soft10")); }, this);
    EXPECT_EQ(Buy("soft10"), BuyItemResultCode::Success);
    // Checked before the last purchase below, because the listener is still attached and would add
    // a second entry then.
    EXPECT_EQ(inner, std::vector<BuyItemResultCode>{BuyItemResultCode::Error});
    EXPECT_EQ(Currencies(), "soft=10");
    EXPECT_EQ(Items(), "soft10:1");
    // The guard is lifted once the sale is over.
    EXPECT_EQ(Buy("soft3"), BuyItemResultCode::Success);
}

// Items already held are not on offer. The check follows the rules of a real sale: 8 soft do not
// buy "twice", whose two costs of 5 add up to 10, and 5 hard are enough for an item that has only
// alternative costs. With everything held the answer is no, however much currency there is.
TEST_F(StoreSale, AnyItemAvailableToBuyPaysAsASaleWould) {
    struct Case {
        const char* what;
        const char* currencies;
        std::string items;
        bool expected;
    };
    // Only soft10, twice and hardalt stay on offer when everything else is held.
    const std::string others =
        "soft3:1 free:1 coins:1 reward:1 locked:1 packcost:1 a:1 b:1 up_a:1 up_b:1 up_c:1";
    const Case cases[] = {
        {"nothing to pay with", "", others, false},
        {"enough for soft10", "soft=10", others, true},
        {"twice needs both fives", "soft=8", others + " soft10:1", false},
        {"alternative costs", "hard=5", others, true},
        {"everything held", "soft=99 hard=99", others + " soft10:1 twice:1 hardalt:1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hold(c.currencies, c.items);
        // Both models are read again, because the new holdings exist only in the rows until then.
        ASSERT_TRUE(Currency().Load());
        ASSERT_TRUE(Inventory().Load());
        EXPECT_EQ(Store().AnyItemAvailableToBuy(CurrencyType::AutoDetect), c.expected);
        // The prices in these cases are all in game currency, so naming that type must give the
        // same answer as detecting it.
        EXPECT_EQ(Store().AnyItemAvailableToBuy(CurrencyType::VirtualCurrency), c.expected);
    }
}

}  // namespace
}  // namespace economytest
