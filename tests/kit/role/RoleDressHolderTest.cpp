/*
 * Checks how the dress holder of a loaded asset tree groups, collects and draws the items its
 * scenes offer, and how it splits them into owned and not owned. The fixture loads the tree anew
 * for each test and works on its "common" dress holder. Lookup tests compare against the tree's
 * fixed content, and random draws are seeded and repeated. The ownership rules are tested apart
 * from the tree, on hand-made entries and a fake lock model.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"
#include "kit/role/QuibAssetConfigHolder.h"
#include "kit/role/RoleFixture.h"

namespace role::test {
namespace {

// Owned and unlocked ids as a test chooses them.
class FakeLocks : public kit::IQuibLockStateModel {
public:
    // Two independent sets: a purchase does not unlock, and clearing the unlocks leaves the
    // purchases alone.
    std::set<std::string> owned, unlocked;
    void TempUnlockItem(const std::string& id) override { unlocked.insert(id); }
    bool IsTempUnlocked(const std::string& id) const override { return unlocked.contains(id); }
    void ClearTempUnlockFlags() override { unlocked.clear(); }
    void PurchaseItem(const std::string& id) override { owned.insert(id); }
    bool IsItemPurchased(const std::string& id) const override { return owned.contains(id); }
};

class RoleDressHolderTest : public RoleFixture {
protected:
    RoleDressHolderTest() : root(LoadTree()), dress(root->GetRoleDressHolder("common")) {}
    // Owns the whole tree. It must stay declared above dress, which is initialised from it and
    // points into it.
    std::unique_ptr<QuibAssetConfigHolder> root;
    QuibRoleDressHolder* dress;
};

TEST_F(RoleDressHolderTest, ScenesGroupLinkedEntriesByCategoryAndKeepTheOthers) {
    const QuibRoleDressSceneHolder* scene = dress->GetSceneHolder("common");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->itemHolders.size(), 3u);
    // The scene has three entries but two categories: the middle one links to no catalogue item,
    // so it has no category to be grouped under.
    EXPECT_EQ(scene->CategoryItemHolderDic().Keys(), (std::vector<std::string>{"hair", "top"}));
    EXPECT_EQ(ItemIdsOf(*scene->GetItemHolders("hair")), (std::vector<std::string>{"hair_a"}));
    EXPECT_EQ(scene->itemHolders[1]->LinkedDressItemHolder(), nullptr);
    // The link is the catalogue's own object, compared by address, not a copy of it.
    EXPECT_EQ(scene->itemHolders[0]->LinkedDressItemHolder(), root->GetItemHolder("hair_a"));
    // Lookup by id misses the unlinked entry, although it is still in itemHolders.
    EXPECT_EQ(scene->GetItemHolder("x"), nullptr);
    EXPECT_EQ(scene->GetItemHolder("top", "top_a"), scene->itemHolders[2].get());
    // Category and id must both match, so a known id under the wrong category gives null.
    EXPECT_EQ(scene->GetItemHolder("hair", "top_a"), nullptr);
    // A category without entries in this scene gives null, not an empty list, so callers must
    // check before they dereference.
    EXPECT_EQ(scene->GetItemHolders("base"), nullptr);
}

TEST_F(RoleDressHolderTest, AnItemOfferedInTwoScenesIsLinkedAndCollectedTwice) {
    EXPECT_EQ(root->GetItemHolder("top_a")->LinkedRoleDressItemHolders().size(), 2u);
    // An empty category list means no filter. Duplicates stay and scenes keep the order given:
    // "common" adds top_a, then "contest" adds top_a and top_b.
    const auto collected = dress->CollectAllCategoryItemHolders({"common", "contest"}, {});
    EXPECT_EQ(ItemIdsOf(*collected.Find("top")),
              (std::vector<std::string>{"top_a", "top_a", "top_b"}));
    // An unknown scene name is skipped and the others still count.
    const auto onlyHair = dress->CollectAllCategoryItemHolders({"common", "nothing"}, {"hair"});
    EXPECT_EQ(onlyHair.Keys(), (std::vector<std::string>{"hair"}));
    EXPECT_EQ(dress->GetSceneHoldersContainCategory("top").size(), 2u);
    EXPECT_EQ(dress->GetSceneHoldersContainItem("top_b").size(), 1u);
    EXPECT_EQ(dress->GetSceneHoldersContainItem("hair", "top_b").size(), 0u);
}

TEST_F(RoleDressHolderTest, LinkingAgainAddsNoSecondReverseLink) {
    // The tree is already linked at this point, so a second pass must find the existing links;
    // appending blindly would leave top_a with 4 instead of 2.
    root->LinkParent(nullptr);
    EXPECT_EQ(root->GetItemHolder("top_a")->LinkedRoleDressItemHolders().size(), 2u);
    EXPECT_EQ(dress->GetSceneHolder("common")->CategoryItemHolderDic().Count(), 2u);
}

TEST_F(RoleDressHolderTest, SuitsForAMissingSceneAreNullAsHoldersAndEmptyAsIds) {
    // The explicit std::string picks the overload for a single scene; a vector in that place is a
    // list of scenes.
    EXPECT_FALSE(dress->GetRandomSuitItemHolders(std::string("nothing"), false).has_value());
    EXPECT_FALSE(dress->GetRandomSuitItemHolders(std::string("nothing"), {"top"}, false));
    EXPECT_TRUE(dress->GetRandomSuitItemIds(std::string("nothing"), false).empty());
    EXPECT_EQ(root->GetRoleDressHolder("other")->GetRandomItemHolder(false), nullptr);
}

TEST_F(RoleDressHolderTest, SuitsHoldOneEntryPerChosenCategoryAlwaysWithTheMainOne) {
    // A fixed seed makes the draws, and so a failure, repeatable.
    eng::Random::Seed(3);
    for (int i = 0; i < 50; ++i) {
        const auto ids = dress->GetRandomSuitItemIds(false);
        // "top" is the main category and must appear exactly once, while "hair" may be left out,
        // so a suit is one top alone or a top with hair_a.
        ASSERT_GE(ids.size(), 1u);
        ASSERT_LE(ids.size(), 2u);
        int tops = 0;
        for (const auto& id : ids) tops += id.starts_with("top") ? 1 : 0;
        EXPECT_EQ(tops, 1);
    }
    // The scene's own form with categories: each given category in order, no main rule.
    const auto ids = dress->GetRandomSuitItemIds(std::string("common"), {"hair", "top"}, false);
    EXPECT_FALSE(ids.empty());
    const auto given =
        dress->GetRandomSuitItemHolders(std::string("common"), {"hair", "top", "base"}, false);
    // Three categories give two entries, because "base" has nothing in this scene and is passed
    // over. "common" has one linked entry each for hair and top, which makes the draw certain.
    ASSERT_TRUE(given.has_value());
    EXPECT_EQ(ItemIdsOf(*given), (std::vector<std::string>{"hair_a", "top_a"}));
}

TEST_F(RoleDressHolderTest, AnOnlyOwnedSuitLeavesOutCategoriesWithNothingOwned) {
    eng::Random::Seed(5);
    // In "contest" top_a is free and top_b priced: owned draws never give top_b.
    for (int i = 0; i < 50; ++i) {
        // Fifty rounds make it very unlikely that top_b stays hidden by chance if the ownership
        // filter lets it through.
        const auto ids = dress->GetRandomSuitItemIds(std::vector<std::string>{"contest"}, true);
        EXPECT_EQ(ids, (std::vector<std::string>{"top_a"}));
    }
    const QuibRoleDressSceneHolder* contest = dress->GetSceneHolder("contest");
    EXPECT_EQ(contest->GetRandomItemHolder("top", true)->id, "top_a");
}

TEST_F(RoleDressHolderTest, OwnershipTestsFollowPriceLockRecordAndUnlock) {
    // Entries that belong to no tree. The list below borrows their addresses, and results come
    // back in its order.
    QuibRoleDressItemHolder priced, freeRv, plainFree;
    priced.id = "priced";
    priced.price = 5;
    freeRv.id = "freeRv";
    freeRv.lockType = kit::QuibLockType::RV;
    plainFree.id = "plainFree";
    const QuibRoleDressItemList all{&priced, &freeRv, &plainFree};
    struct Case {
        const char* what;
        std::set<std::string> owned, unlocked;
        // Whether temporarily unlocked items are included, in either list. When true they count as
        // owned, yet also stay among the not owned; when false an unlock earns no place in the
        // first list and removes the item from the second.
        bool temp;
        // The lists are not complements. Owned means free, purchased, or unlocked with temp set.
        // Not owned means not purchased and either priced or RV locked, so with nothing recorded
        // freeRv is in both, and plainFree is never in the second.
        std::vector<std::string> expectOwned, expectNotOwned;
    } cases[] = {
        {"nothing recorded", {}, {}, true, {"freeRv", "plainFree"}, {"priced", "freeRv"}},
        {"priced item recorded",
         {"priced"},
         {},
         true,
         {"priced", "freeRv", "plainFree"},
         {"freeRv"}},
        {"free RV item recorded", {"freeRv"}, {}, true, {"freeRv", "plainFree"}, {"priced"}},
        {"unlocks kept with temp",
         {},
         {"priced", "freeRv"},
         true,
         {"priced", "freeRv", "plainFree"},
         {"priced", "freeRv"}},
        {"unlocks left out without temp",
         {},
         {"priced", "freeRv"},
         false,
         {"freeRv", "plainFree"},
         {}},
    };
    for (const Case& c : cases) {
        FakeLocks locks;
        locks.owned = c.owned;
        locks.unlocked = c.unlocked;
        EXPECT_EQ(ItemIdsOf(*QuibRoleDressHolder::GetOwnedItemHoldersInList(all, &locks, c.temp)),
                  c.expectOwned)
            << c.what;
        EXPECT_EQ(ItemIdsOf(*QuibRoleDressHolder::GetUnOwnedItemHoldersInList(all, &locks, c.temp)),
                  c.expectNotOwned)
            << c.what;
    }
    // An empty input gives no value at all, unlike the last case above, where a filled input with
    // nothing left gives an empty list. The lock model may be null here as there is no item to ask
    // about.
    EXPECT_FALSE(QuibRoleDressHolder::GetOwnedItemHoldersInList({}, nullptr, true));
    EXPECT_FALSE(QuibRoleDressHolder::GetUnOwnedItemHoldersInList({}, nullptr, true));
}

TEST_F(RoleDressHolderTest, NotOwnedListsOverScenesAndCategories) {
    // Without a recorded purchase: x (price 3) and top_b (price 5) are not owned.
    EXPECT_EQ(ItemIdsOf(dress->GetUnOwnedItemHolders(true)),
              (std::vector<std::string>{"x", "top_b"}));
    EXPECT_EQ(ItemIdsOf(*dress->GetUnOwnedItemHolders(std::string("common"), true)),
              (std::vector<std::string>{"x"}));
    EXPECT_FALSE(dress->GetUnOwnedItemHolders(std::string("nothing"), true));
    // An empty category list gives no value here, whereas in CollectAllCategoryItemHolders it
    // stands for every category.
    EXPECT_FALSE(dress->GetUnOwnedItemHolders(std::vector<std::string>{}, true));
    EXPECT_FALSE(dress->GetUnOwnedItemHolders(std::string("common"), {}, true));
    // Asking by category drops x, which has none, and the free top_a is owned, so top_b alone
    // remains.
    EXPECT_EQ(ItemIdsOf(*dress->GetUnOwnedItemHolders(std::vector<std::string>{"top"}, true)),
              (std::vector<std::string>{"top_b"}));
}

}  // namespace
}  // namespace role::test
