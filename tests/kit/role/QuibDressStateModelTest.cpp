// What each character wears, saved in the dress state beside its owned items, over the test
// database.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/role/QuibDressStateModel.h"
#include "kit/tools/KitStateFixture.h"

namespace role {
namespace {

// The id under which the state's row is stored. Store and Saved take it from here, while the
// set-aside query in the last test spells it out, so the two must change together.
constexpr const char* kState = "quibDressState";
using Ids = std::vector<std::string>;
using DressState = kit::test::KitStateFixture;

TEST_F(DressState, ARecordedDressReplacesTheLastAndIsSavedAtOnceWithoutTheUnlocks) {
    auto model = Start<QuibDressStateModel>();
    EXPECT_EQ(model->GetRoleDressItems("girl|Mia"), nullptr);

    model->PurchaseItem("crown");
    model->TempUnlockItem("cape");
    model->UpdateRoleDressItems("girl|Mia", {"leotard", "shoes"});
    model->UpdateRoleDressItems("girl|Mia", {"skirt"});
    model->UpdateRoleDressItems("girl|Zoe", {"leotard"});

    // Nothing asks for a save here, so the row shows that the updates wrote themselves. Mia's
    // second list replaced the first instead of joining it, and the unlocked cape is in neither
    // field.
    EXPECT_EQ(Saved(kState),
              R"({"purchasedItemIds":["crown"],"roleDressItemIds":{"girl|Mia":["skirt"],)"
              R"("girl|Zoe":["leotard"]}})");
    // The lookup gives a pointer that is null for a character with no record, so the assertion has
    // to stop the test before the dereference.
    ASSERT_NE(model->GetRoleDressItems("girl|Mia"), nullptr);
    EXPECT_EQ(*model->GetRoleDressItems("girl|Mia"), Ids{"skirt"});
    // The log text counts entries: the unlock still lives in memory, and the 2 stands for two
    // characters, not for their items.
    EXPECT_EQ(model->GetState().ToLogString(),
              "quibDressState: m_TempUnlockedItemIdSet [1], purchasedItemIds [1], "
              "roleDressItemIds [2]");

    // The second model has only the stored row to start from, so the purchase comes back and the
    // unlock does not.
    auto restarted = Start<QuibDressStateModel>();
    ASSERT_NE(restarted->GetRoleDressItems("girl|Zoe"), nullptr);
    EXPECT_EQ(*restarted->GetRoleDressItems("girl|Zoe"), Ids{"leotard"});
    EXPECT_TRUE(restarted->IsItemPurchased("crown"));
    EXPECT_FALSE(restarted->IsTempUnlocked("cape"));
}

TEST_F(DressState, ACopyChangesNeitherTheSourcesDressesNorItsOwnedItems) {
    auto model = Start<QuibDressStateModel>();
    model->PurchaseItem("crown");
    model->UpdateRoleDressItems("girl|Mia", {"skirt"});

    // Copies twice, by copy construction and then by Clone, so a map or list shared at either step
    // would let the changes below reach the model.
    QuibDressStateData copy = model->GetState();
    auto clone = copy.Clone();
    auto& cloned = static_cast<QuibDressStateData&>(*clone);
    cloned.UpdateRoleDressItems("girl|Zoe", {"leotard"});
    cloned.purchasedItemIds.push_back("cape");

    EXPECT_EQ(model->GetRoleDressItems("girl|Zoe"), nullptr);
    EXPECT_EQ(model->GetState().purchasedItemIds, Ids{"crown"});
    ASSERT_NE(cloned.GetRoleDressItems("girl|Mia"), nullptr);
    EXPECT_EQ(*cloned.GetRoleDressItems("girl|Mia"), Ids{"skirt"});
}

TEST_F(DressState, AnEmptySavedRecordLoadsAsNoDresses) {
    // A valid object with neither field in it: absent fields load as empty.
    Store(kState, "{}");
    auto model = Start<QuibDressStateModel>();
    EXPECT_EQ(model->GetRoleDressItems("girl|Mia"), nullptr);
    EXPECT_TRUE(model->GetState().roleDressItemIds.empty());
}

TEST_F(DressState, ARecordWithABadEntryKeepsTheEntriesThatRead) {
    // The purchases are a string where a list belongs. That field alone is dropped, and the
    // dresses beside it still load.
    Store(kState, R"({"purchasedItemIds": "crown", "roleDressItemIds": {"girl|Mia": ["skirt"]}})");
    auto model = Start<QuibDressStateModel>();
    ASSERT_NE(model->GetRoleDressItems("girl|Mia"), nullptr);
    EXPECT_EQ(*model->GetRoleDressItems("girl|Mia"), Ids{"skirt"});
    EXPECT_FALSE(model->IsItemPurchased("crown"));
}

TEST_F(DressState, ARowThatIsNoRecordIsSetAsideAndTheNextDressIsSaved) {
    // One text does not parse, and the other parses but is a list where an object is needed.
    for (const char* stored : {"{not json", R"(["skirt"])"}) {
        SCOPED_TRACE(stored);
        Store(kState, stored);
        // Both passes share one console, so without this the second would also count the first
        // one's error.
        console.Clear();
        auto model = Start<QuibDressStateModel>();
        // The newest row is taken because the first pass may have left its own under the same
        // state id.
        EXPECT_EQ(dbtest::SqlText(files.Local(),
                                  "SELECT state_aside_data FROM state_aside WHERE "
                                  "state_aside_state_id = 'quibDressState' ORDER BY "
                                  "state_aside_id DESC LIMIT 1"),
                  stored);
        EXPECT_EQ(console.Count("Error in QuibDressStateModel.Load: - the stored row is set aside"),
                  1);
        EXPECT_TRUE(model->GetState().roleDressItemIds.empty());
        model->UpdateRoleDressItems("girl|Mia", {"skirt"});
        // Reading through a fresh model shows that the dress reached the database and that the bad
        // row no longer blocks loading.
        ASSERT_NE(Start<QuibDressStateModel>()->GetRoleDressItems("girl|Mia"), nullptr);
    }
}

}  // namespace
}  // namespace role
