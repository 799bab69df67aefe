// The catalogue models: lookups, group algorithms, rows that must be left out, the restriction
// verifier, and the shipped catalogue.
#include <gtest/gtest.h>

#include "economy/EconomyFixture.h"
#include "economy/models/CategoryConfigModel.h"
#include "economy/models/CollectibleConfigModel.h"
#include "economy/models/ItemGroupConfigModel.h"
#include "economy/restrictions/RestrictionVerifier.h"

namespace economytest {
namespace {

using economy::GameElementData;
using economy::GameElementType;

// Items and groups are reached through the models the fixture makes from its config tables, while
// Hold sets what the player owns and the console records what a load or lookup complained about.
// Tests that change a table do so before the first use of its model, or dispatch a config sync
// afterwards to have it reloaded.
class Catalogue : public EconomyFixture {
protected:
    economy::ItemConfigModel& Items() { return Model<economy::ItemConfigModel>(); }
    economy::ItemGroupConfigModel& Groups() { return Model<economy::ItemGroupConfigModel>(); }
};

TEST_F(Catalogue, ItemsBecomeTheElementsTheirGrantMeans) {
    struct Case {
        const char* id;
        GameElementType type;
        const char* key;
        int value;
    };
    // An item that grants currency turns into that currency and its amount, so "coins" gives 50
    // hard, and "packcost" stays a currency even with an amount of 0. The other two turn into an
    // Item element under their own id with the value 1.
    const Case cases[] = {{"coins", GameElementType::Currency, "hard", 50},
                          {"reward", GameElementType::Item, "reward", 1},
                          {"packcost", GameElementType::Currency, "soft", 0},
                          {"a", GameElementType::Item, "a", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // GetItem answers empty for an unknown id, so the ids in the table must exist in the
        // fixture's catalogue before the result is dereferenced.
        const auto element = economy::ItemConfigModel::ToGameElement(*Items().GetItem(c.id));
        EXPECT_EQ(element.type, c.type);
        EXPECT_EQ(element.key, c.key);
        EXPECT_EQ(element.value, c.value);
    }
}

TEST_F(Catalogue, UnknownIdsAnswerEmptyNeverAnAssertion) {
    EXPECT_FALSE(Items().GetItem("ghost"));
    // Zero marks an unknown item. A row that exists but gives no quantity answers 1 instead, as
    // the defaults test further down shows.
    EXPECT_EQ(Items().GetQuantity("ghost"), 0);
    EXPECT_TRUE(Items().GetCosts("ghost").empty());
    EXPECT_FALSE(Items().GetAsset("ghost", "icon"));
    EXPECT_FALSE(Groups().GetGroup("ghost"));
    EXPECT_TRUE(Groups().GetItemIds("ghost").empty());
    EXPECT_EQ(Groups().GetUsedItemId("ghost"), "");
    // Here the item id has the form of a real upgrade and the group is the unknown part, so the
    // group lookup has to cope by itself.
    EXPECT_EQ(Groups().GetNextUpgradeItemId("up_a", "ghost"), "");
    EXPECT_FALSE(Groups().GetPackCost("ghost"));
    EXPECT_EQ(Model<economy::CategoryConfigModel>().GetName("ghost"), "");
    EXPECT_TRUE(Model<economy::CollectibleConfigModel>().GetAssets("ghost").empty());
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 0);
}

TEST_F(Catalogue, UpgradeChainsAndPacksAreWalkedAsTheirGroupsSay) {
    // The star marks an item in use. Both "a" and "up_b" are in use, but the question about
    // "chain" must be answered with up_b, so items outside the group have to be passed over.
    Hold("", "a:1* up_b:1*");
    EXPECT_EQ(Groups().GetUsedItemId("chain"), "up_b");
    EXPECT_EQ(Groups().GetNextUpgradeItemId("up_b", "chain"), "up_c");
    // The last upgrade has no successor. An empty current id, tested next, also answers empty and
    // does not start the chain at its first item.
    EXPECT_EQ(Groups().GetNextUpgradeItemId("up_c", "chain"), "");
    EXPECT_EQ(Groups().GetNextUpgradeItemId("", "chain"), "");
    EXPECT_EQ(Groups().GetPackCost("pack")->id, "packcost");
    // Cleared so that the messages looked for below can come just from the calls that follow.
    console.Clear();
    EXPECT_FALSE(Groups().GetPackCost("chain"));
    EXPECT_TRUE(console.Contains(
        "Attempted to get cost for an item group type that is not a pack: Upgrades"));
    // This group passes the type test that "chain" failed, but has no cost item among its members.
    // The two failures both answer empty and differ in the line they log.
    EXPECT_FALSE(Groups().GetPackCost("pack_nocost"));
    EXPECT_TRUE(
        console.Contains("Cannot find a pack cost item for item group with id pack_nocost"));
    // A pack has no item in use to report, so the answer is empty. The line checked next comes
    // from this call, although its text speaks of the next upgrade.
    EXPECT_EQ(Groups().GetUsedItemId("pack"), "");
    EXPECT_TRUE(
        console.Contains("Attempted to get next item upgrade for an item group of type: Pack"));
}

TEST_F(Catalogue, RowsAreSortedByIndexKeepingTableOrderAndTakeDefaults) {
    Sql("DELETE FROM item_config");
    AddConfig("item_config", "x", R"({"id":"x","index":2})");
    AddConfig("item_config", "y", R"({"id":"y","index":1,"category":"c"})");
    AddConfig("item_config", "z", R"({"id":"z","index":2,"category":"c"})");
    std::string order;
    for (const auto& item : Items().GetAllItems()) order += item.id;
    // y has index 1 and goes first. x and z share index 2 and keep the order in which they were
    // added, so the sort must be stable.
    EXPECT_EQ(order, "yxz");
    EXPECT_EQ(Items().GetItemsByCategory("c").size(), 2u);
    // Row x names neither quantity nor item type, so these two lines pin the defaults: one piece,
    // of type Item.
    EXPECT_EQ(Items().GetQuantity("x"), 1);
    EXPECT_EQ(Items().GetItemType("x"), economy::ItemType::Item);
}

TEST_F(Catalogue, HostileRowsAreLeftOutWithAWarningAndThePlayerKeepsHisRows) {
    struct Case {
        const char* what;
        const char* table;
        const char* json;
        const char* reason;
    };
    // The bad row has the id "h" in each case, and the reason is the end of the warning expected
    // for it. Several would do harm if they loaded: buying at a cost of -5 soft would lift a
    // balance of 8 to 13.
    const Case cases[] = {
        {"negative cost", "item_config",
         R"({"id":"h","costs":[{"type":0,"key":"soft","value":-5}]})",
         "costs hold a negative amount of soft"},
        {"negative alternative cost", "item_config",
         R"({"id":"h","alternativeCosts":[{"type":0,"key":"hard","value":-1}]})",
         "alternative costs hold a negative amount of hard"},
        {"item as cost", "item_config", R"({"id":"h","costs":[{"type":1,"key":"a","value":1}]})",
         "costs name a Item 'a', not a currency"},
        {"negative quantity", "item_config", R"({"id":"h","quantity":-3})", "a negative quantity"},
        {"negative restriction", "item_config",
         R"({"id":"h","restrictions":[{"type":0,"key":"soft","value":-1}]})",
         "a negative restriction on soft"},
        {"unknown item type", "item_config", R"({"id":"h","itemType":9})", "unknown item type 9"},
        {"unknown asset type", "item_config", R"({"id":"h","assets":[{"id":"i","assetType":8}]})",
         "asset i of unknown type 8"},
        {"unknown group type", "item_group_config", R"({"id":"h","type":5})",
         "unknown group type 5"},
        {"group restriction", "item_group_config",
         R"({"id":"h","restrictions":[{"type":1,"key":"a","value":-2}]})",
         "a negative restriction on a"},
        {"category restriction", "category_config",
         R"({"id":"h","restrictions":[{"type":2,"key":"a","value":-1}]})",
         "a negative restriction on a"},
        {"collectible property", "collectible_config",
         R"({"id":"h","properties":[{"id":"p","type":6,"value":""}]})",
         "property p of unknown type 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the player's rows back to a known state, so that the currency text taken below can
        // be compared within this case alone.
        Hold("soft=8", "a:1");
        // The delete comes before the insert so that a leftover "h" cannot clash with the new row.
        Sql(std::string("DELETE FROM ") + c.table + " WHERE " + c.table + "_id = 'h'");
        AddConfig(c.table, "h", c.json);
        const std::string currency = StateRow("currencyState");
        console.Clear();
        Dispatch<data::SyncConfigsSignal>({c.table});  // made on first use, or reloaded
        (void)Model<economy::CategoryConfigModel>();
        (void)Model<economy::CollectibleConfigModel>();
        (void)Groups();
        // The four lookups run whatever table the case uses. The one for that table is the real
        // test; the others find no "h" in their own tables.
        EXPECT_FALSE(Items().GetItem("h"));
        EXPECT_FALSE(Groups().GetGroup("h"));
        EXPECT_EQ(Model<economy::CategoryConfigModel>().GetName("h"), "");
        EXPECT_EQ(Model<economy::CollectibleConfigModel>().GetName("h"), "");
        // The count must be exactly one: the row is reported by the load, and the four lookups
        // above must not report it again.
        EXPECT_EQ(
            console.Count(std::string("leaving out row 'h' of table ") + c.table + ": " + c.reason),
            1);
        EXPECT_EQ(Buy("h"), economy::BuyItemResultCode::Error);
        // The whole stored text is compared, so a refused purchase may change neither the amounts
        // nor the mark at the end that tells of a save.
        EXPECT_EQ(StateRow("currencyState"), currency);
        EXPECT_TRUE(Items().GetItem("a"));  // the sound rows stay
        Sql(std::string("DELETE FROM ") + c.table + " WHERE " + c.table + "_id = 'h'");
    }
}

// The verifier does not stop at the first unmet restriction. It gathers the failed ones in their
// given order and sends them in a single signal, or sends none when everything is met.
TEST_F(Catalogue, RestrictionsAreAllTestedAndOnesOfAnUnknownTypeAreMet) {
    struct Case {
        const char* what;
        std::vector<GameElementData> restrictions;
        bool met;
        std::vector<std::string> failed;  // keys of the signal's list, empty: no signal
    };
    const auto currency = [](const char* k, int v) {
        return GameElementData(GameElementType::Currency, k, v);
    };
    const auto item = [](const char* k, int v) { return GameElementData::CreateItem(k, v); };
    // A currency not held counts as 0, so a demand of 0 hard is met, and holding exactly the
    // demanded 8 soft is enough. The unknown type 3 asks for 9 "soft" where 8 are held: read as a
    // currency it would fail, so being met shows that its key and value are ignored.
    const Case cases[] = {
        {"empty", {}, true, {}},
        {"currency never held at zero", {currency("hard", 0)}, true, {}},
        {"met currency, unmet item and progress",
         {currency("soft", 8), item("b", 1), GameElementData::CreateState("xp", 1)},
         false,
         {"b", "xp"}},
        {"item held enough", {item("a", 2)}, true, {}},
        {"unknown type", {GameElementData(static_cast<GameElementType>(3), "soft", 9)}, true, {}},
        {"unknown type beside an unmet item",
         {GameElementData(static_cast<GameElementType>(7), "x", 1), item("b", 1)},
         false,
         {"b"}},
    };
    Hold("soft=8", "a:2");
    auto& verifier = Model<economy::RestrictionVerifier>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The listener writes into this local by reference, so it has to be removed at the end of
        // the pass, before the vector goes away. Removal also keeps an earlier case's listener
        // from running in the next one.
        std::vector<std::vector<std::string>> signals;
        Injection().GetInstance<economy::RestrictionsNotMetSignal>()->AddListener(
            [&](const std::vector<GameElementData>& failed) {
                std::vector<std::string> keys;
                for (const auto& f : failed) keys.push_back(f.key);
                signals.push_back(keys);
            },
            this);
        EXPECT_EQ(verifier.VerifyRestrictions(c.restrictions), c.met);
        // No signal and a signal with an empty list are told apart: the first leaves the outer
        // vector empty, the second would put one empty vector in it.
        EXPECT_EQ(signals, c.failed.empty() ? std::vector<std::vector<std::string>>{}
                                            : std::vector<std::vector<std::string>>{c.failed});
        Injection().GetInstance<economy::RestrictionsNotMetSignal>()->RemoveListeners(this);
    }
    // A catalogue row that carries one loads.
    AddConfig("item_config", "u", R"({"id":"u","restrictions":[{"type":7,"key":"x","value":1}]})");
    Dispatch<data::SyncConfigsSignal>({"item_config"});
    // An unknown restriction type does not cost the row its place, unlike an unknown item, asset
    // or group type, which gets the row left out.
    EXPECT_TRUE(Items().GetItem("u"));
}

TEST_F(Catalogue, TheShippedCatalogueLoadsWholeAndSells) {
    // The rows content/db ships, in place of the fixture's own.
    dbtest::DbFixture shipped;
    for (const char* table :
         {"item_config", "item_group_config", "category_config", "collectible_config"}) {
        Sql(std::string("DELETE FROM ") + table);
        // SELECT * copies by column position, so both databases need the same column order. The
        // DETACH matters because the next pass attaches under the same name, which SQLite refuses
        // while the first is still attached.
        Sql(std::string("ATTACH '") + shipped.Shipped().string() + "' AS shipped; INSERT INTO " +
            table + " SELECT * FROM shipped." + table + "; DETACH shipped;");
    }
    Hold("soft=100 hard=10");
    // These counts follow the shipped content and have to be changed together with it.
    EXPECT_EQ(Items().GetAllItems().size(), 10u);
    EXPECT_EQ(Groups().GetAllGroups().size(), 2u);
    EXPECT_EQ(Model<economy::CategoryConfigModel>().GetAllCategories().size(), 3u);
    EXPECT_EQ(Model<economy::CollectibleConfigModel>().GetAllCollectible().front().id,
              "medal_sticker");
    EXPECT_EQ(console.Count("leaving out row"), 0);
    EXPECT_EQ(Buy("ribbon_pink"), economy::BuyItemResultCode::Success);
    EXPECT_EQ(Buy("tiara_gold"), economy::BuyItemResultCode::Success);
    EXPECT_EQ(Buy("coins_bag"), economy::BuyItemResultCode::Success);
    EXPECT_EQ(Buy("mystery_bow"), economy::BuyItemResultCode::Success);
    EXPECT_EQ(BuyGroup("starter_pack"), economy::BuyItemResultCode::Success);
    // The same call is made four times: three succeed and the fourth is refused. That gives eight
    // successful purchases in all, matching the six soft and two hard costs in the sum below, so
    // the refused one must charge nothing.
    EXPECT_EQ(BuyGroup("leotard_upgrades"), economy::BuyItemResultCode::Success);
    EXPECT_EQ(BuyGroup("leotard_upgrades"), economy::BuyItemResultCode::Success);
    EXPECT_EQ(BuyGroup("leotard_upgrades"), economy::BuyItemResultCode::Success);
    EXPECT_EQ(BuyGroup("leotard_upgrades"), economy::BuyItemResultCode::Error);
    // 100 - 3 - 10 - 20 - 5 - 10 - 20 + 50 = 82 soft; 10 - 5 - 1 = 4 hard
    EXPECT_EQ(Currencies(), "soft=82 hard=4");
}

}  // namespace
}  // namespace economytest
