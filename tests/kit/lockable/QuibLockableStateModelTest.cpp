// Owned and video-unlocked items in a saved record of their own, over the test database.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/models/SaveBatch.h"
#include "kit/lockable/QuibLockableStateModel.h"
#include "kit/tools/KitStateFixture.h"

namespace kit::test {
namespace {

// Checks a lock-state model against its stored row in the test database. Saved reads the row,
// Store replaces it behind the model's back, Sync makes the running model take it up, and a new
// Start loads it as a restart would. Owned ids belong to the row, while video unlocks live only in
// the running model. Most tests therefore compare the model's memory with the stored text after
// each step.
constexpr const char* kState = "testLockState";

class LockState : public QuibLockableStateData {
public:
    // The name is the row's key, which Store, Saved and Sync are given too.
    std::string GetStateName() const override { return kState; }
    std::unique_ptr<QuibLockableStateData> Create() const override {
        return std::make_unique<LockState>();
    }
};

class LockModel : public QuibLockableStateModel<LockState> {
public:
    LockModel() : QuibLockableStateModel("LockModel") {}
};

using Locks = KitStateFixture;
using Ids = std::vector<std::string>;

TEST_F(Locks, APurchaseIsOwnedOnceAndSavedOnce) {
    auto model = Start<LockModel>();
    model->PurchaseItem("dress");
    EXPECT_EQ(Saved(kState), R"({"purchasedItemIds":["dress"]})");
    Store(kState, R"({"purchasedItemIds":["marker"]})");  // shows whether a save follows
    model->PurchaseItem("dress");
    EXPECT_EQ(Saved(kState), R"({"purchasedItemIds":["marker"]})") << "no save for an owned id";
    EXPECT_EQ(model->GetState().purchasedItemIds, Ids{"dress"});

    // The repeated "hat" and the already owned "dress" are skipped, leaving dress, hat, shoe in
    // order of first arrival.
    model->PurchaseItems({"hat", "shoe", "hat", "dress"}, false);
    EXPECT_EQ(model->GetState().purchasedItemIds, (Ids{"dress", "hat", "shoe"}));
    EXPECT_EQ(Saved(kState), R"({"purchasedItemIds":["marker"]})") << "not asked to save";
    model->PurchaseItems({"dress"}, true);
    EXPECT_EQ(Saved(kState), R"({"purchasedItemIds":["dress","hat","shoe"]})")
        << "saved once when asked, though nothing was added";

    model->RemovePurchaseItem("never");
    EXPECT_EQ(model->GetState().purchasedItemIds, (Ids{"dress", "hat", "shoe"}));
    model->RemovePurchaseItem("hat");
    EXPECT_FALSE(model->IsItemPurchased("hat"));
    EXPECT_EQ(Saved(kState), R"({"purchasedItemIds":["dress","hat","shoe"]})") << "not saved";
    // A save writes the whole list, so buying "bag" also stores the earlier removal of "hat".
    model->PurchaseItem("bag");
    EXPECT_FALSE(Start<LockModel>()->IsItemPurchased("hat")) << "the next save wrote it";
}

TEST_F(Locks, AVideoUnlockLastsTheRunThroughASyncButNotARestart) {
    auto model = Start<LockModel>();
    model->TempUnlockItem("a");
    model->TempUnlockItem("a");
    model->TempUnlockItem("b");
    EXPECT_TRUE(model->IsTempUnlocked("a"));
    EXPECT_FALSE(model->IsItemPurchased("a")) << "unlocked is not owned";
    EXPECT_EQ(Saved(kState), "") << "unlocks are not saved";

    // The new row names only "c" and knows nothing of unlocks, so the model must carry "a" and "b"
    // over by itself.
    Store(kState, R"({"purchasedItemIds":["c"]})");
    Sync(kState);
    EXPECT_TRUE(model->IsItemPurchased("c")) << "the sync brought an owned id";
    EXPECT_TRUE(model->IsTempUnlocked("a")) << "the video watched this run still counts";
    // Two, not three: unlocking "a" twice counted once.
    EXPECT_EQ(model->GetState().m_TempUnlockedItemIdSet.size(), 2u);

    model->RemoveTempUnlockedItem("b");
    EXPECT_FALSE(model->IsTempUnlocked("b"));
    EXPECT_FALSE(Start<LockModel>()->IsTempUnlocked("a")) << "a restart forgets unlocks";
    model->ClearTempUnlockFlags();
    EXPECT_FALSE(model->IsTempUnlocked("a"));
    // A second sync would bring the unlocks back if the model had kept another copy of them.
    Sync(kState);
    EXPECT_FALSE(model->IsTempUnlocked("a")) << "cleared stays cleared over a sync";
}

TEST_F(Locks, AStoredListWithRepeatsOwnsEachItemOnce) {
    Store(kState, R"({"purchasedItemIds":["x","y","x"]})");
    auto model = Start<LockModel>();
    // The repeat is dropped on loading. Otherwise removing "x" could leave its second copy in the
    // list, to be owned again after a restart.
    EXPECT_EQ(model->GetState().purchasedItemIds, (Ids{"x", "y"}));
    model->RemovePurchaseItem("x");
    // Removing does not save, so this purchase is what writes the list without "x".
    model->PurchaseItem("z");
    auto restarted = Start<LockModel>();
    EXPECT_FALSE(restarted->IsItemPurchased("x")) << "no second copy owns it again";
    EXPECT_EQ(restarted->GetState().purchasedItemIds, (Ids{"y", "z"}));
}

TEST_F(Locks, ABatchThatIsNotWrittenLeavesTheStoredItemsOwned) {
    auto model = Start<LockModel>();
    model->PurchaseItem("old");
    model->TempUnlockItem("video");
    {
        // Saves made inside the block wait for the batch. Once it is cancelled, Close reports
        // false and the model goes back to the stored row, which holds only "old".
        data::SaveBatch batch(*db);
        model->PurchaseItem("new");
        batch.Cancel();
        EXPECT_FALSE(batch.Close());
    }
    EXPECT_TRUE(model->IsItemPurchased("old")) << "the reloaded record's items";
    EXPECT_FALSE(model->IsItemPurchased("new"));
    EXPECT_TRUE(model->IsTempUnlocked("video"));
    // The check for owned ids must match the reloaded list, or this purchase would add "old" a
    // second time.
    model->PurchaseItem("old");
    EXPECT_EQ(model->GetState().purchasedItemIds, Ids{"old"}) << "not listed twice";
    EXPECT_EQ(model->GetState().m_TempUnlockedItemIdSet.size(), 1u);
}

TEST_F(Locks, AStoredRecordOfTheWrongShapeIsSetAsideAndStartsFromDefaults) {
    // A text stands where the list of ids belongs, so the record cannot be read into the state.
    const std::string wrong = R"({"purchasedItemIds":"x"})";
    Store(kState, wrong);
    auto model = Start<LockModel>();
    EXPECT_FALSE(model->IsItemPurchased("x"));
    EXPECT_TRUE(console.Contains("the stored row is set aside"));
    // The unreadable row is kept word for word in a table of its own, while defaults take its
    // place.
    EXPECT_EQ(dbtest::SqlText(files.Local(), "SELECT state_aside_data FROM state_aside"), wrong);
    EXPECT_EQ(Saved(kState), meta::WriteJsonText(decltype(model->GetState())()))
        << "the first start is saved";
}

}  // namespace
}  // namespace kit::test
