// The clinic's working data and configuration lookups: eight tracked treatments, each counted once
// when it first completes; all eight make the visit's win; the first clip record naming a
// treatment is its clip.
#include <gtest/gtest.h>

#include <vector>

#include "game/styling/clinic/ClinicConfigData.h"
#include "game/styling/clinic/ClinicData.h"

namespace game::clinic {
namespace {

TEST(ClinicDataTest, EachTrackedTreatmentCountsOnceAndAllEightMakeTheWin) {
    ClinicData data;
    EXPECT_EQ(data.mItemIsCompleted.size(), 8u);
    EXPECT_EQ(data.mItemIsCompleted.count(ClinicItemId::None), 0u);
    const std::vector<ClinicItemId> order{ClinicItemId::Spray,       ClinicItemId::Perspective,
                                          ClinicItemId::Injector,    ClinicItemId::Cotton,
                                          ClinicItemId::Thermometer, ClinicItemId::Pill,
                                          ClinicItemId::IceBag,      ClinicItemId::Stethoscope};
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_FALSE(data.isAllComplete) << i;
        data.SetClinicItemState(order[i], true);
        data.SetClinicItemState(order[i], true);  // again: no second count
        EXPECT_EQ(data.completeCount, static_cast<int>(i + 1));
    }
    EXPECT_TRUE(data.isAllComplete);
    EXPECT_EQ(data.userItemList, order);
    // Not a tracked treatment: nothing counts.
    data.SetClinicItemState(ClinicItemId::None, true);
    EXPECT_EQ(data.completeCount, 8);
    EXPECT_FALSE(data.GetClinicItemState(ClinicItemId::None));
}

TEST(ClinicDataTest, TheFirstClipRecordNamingATreatmentWins) {
    ClinicConfigData config;
    ClinicItemAnimData wipe;
    wipe.ClipName = "clinic_spray";
    wipe.AppliedItemIds = {ClinicItemId::Spray, ClinicItemId::Cotton};
    ClinicItemAnimData cotton;
    cotton.ClipName = "clinic_cotton";
    cotton.AppliedItemIds = {ClinicItemId::Cotton};
    config.ItemAnimDatas = {wipe, cotton};
    ASSERT_NE(config.GetItemAnimData(ClinicItemId::Cotton), nullptr);
    EXPECT_EQ(config.GetItemAnimData(ClinicItemId::Cotton)->ClipName, "clinic_spray");
    EXPECT_EQ(config.GetItemAnimData(ClinicItemId::Injector), nullptr);
    EXPECT_NE(ClinicData().GetItemAnim(ClinicItemId::Spray), nullptr);
    EXPECT_EQ(ClinicData().GetItemAnim(ClinicItemId::Perspective), nullptr);
}

}  // namespace
}  // namespace game::clinic
