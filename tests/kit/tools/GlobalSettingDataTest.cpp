// The publishing settings asset: per-platform defaults and the shipped asset.
#include <gtest/gtest.h>

#include "engine/test/TestEngine.h"
#include "kit/tools/GlobalSettingData.h"

namespace kit::test {
namespace {

using O = MultiPlatformItem::Orientation;

TEST(GlobalSettingData, ANewAssetHoldsTheThreePlatformsWithTheirDefaults) {
    GlobalSettingData data;
    // Asserted, because the lines below index the list up to 2. The order is fixed as well: iOS
    // first, Amazon last.
    ASSERT_EQ(data.allPlatformItems.size(), 3u);
    const MultiPlatformItem& ios = data.allPlatformItems[0];
    const MultiPlatformItem& amazon = data.allPlatformItems[2];
    EXPECT_EQ(ios.curPlatform, MultiPlatformType::iOS);
    EXPECT_EQ(static_cast<int>(ios.allowOrientations), 12);
    EXPECT_EQ(data.allPlatformItems[1].iconFolder, "_Game/Quibworks/GameCommon/PublishIcons/GP");
    EXPECT_EQ(amazon.scriptingDefs, "AMAZON");
    EXPECT_EQ(amazon.allowOrientations, O::LandscapeLeft);
    EXPECT_EQ(ios.bundleVersion, "0.0.1");
    EXPECT_EQ(ios.keystoreName, "AndroidKeyStore/morvask.keystore");

    // A value that is none of the three listed platforms gets no icon folder and no orientations,
    // where each listed one has defaults of its own.
    const MultiPlatformItem other(static_cast<MultiPlatformType>(7));
    EXPECT_EQ(other.iconFolder, "");
    EXPECT_EQ(static_cast<int>(other.allowOrientations), 0);
}

TEST(GlobalSettingData, TheShippedAssetLoadsOnDemand) {
    // Must exist before Instance() is called, since the asset is read from the content folder the
    // engine is started with.
    eng::test::TestEngine engine(GLIMMER_CONTENT_DIR);
    GlobalSettingData* data = GlobalSettingData::Instance();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->allPlatformItems.size(), 3u);
    EXPECT_TRUE(data->allPlatformItems[1].isSelected);
    EXPECT_EQ(data->allPlatformItems[2].scriptingDefs, "AMAZON");
    // A second call hands out the same object, so a change made through one pointer is seen
    // through the other.
    EXPECT_EQ(GlobalSettingData::Instance(), data);
}

}  // namespace
}  // namespace kit::test
