#include <gtest/gtest.h>

#include "engine/test/TestContent.h"
#include "kernel/KernelFixture.h"
#include "kernel/app/ZarnSettingsData.h"

namespace kernel::test {
namespace {

struct Content {
    eng::test::TestContent content;
};

class ZarnSettingsDataTest : public Content, public KernelFixture {
protected:
    ZarnSettingsDataTest() : KernelFixture(content.Path()) { ZarnSettingsData::Reset(); }
    ~ZarnSettingsDataTest() override { ZarnSettingsData::Reset(); }
};

TEST_F(ZarnSettingsDataTest, DefaultsWithoutAnAsset) {
    foundation::CoreLogger::SetEnabled(true);
    ZarnSettingsData& settings = ZarnSettingsData::Instance();
    EXPECT_EQ(&settings, &ZarnSettingsData::Instance());
    EXPECT_TRUE(settings.IsConnectionEnabled() && settings.SocialScoreRefreshCoolDownEnabled() &&
                settings.IsDebugEnabled() && settings.IsRewardSystemEnabled() &&
                settings.isEventSystemEnabled());
    EXPECT_FALSE(settings.IsCoreLoggerEnabled() || settings.IsShowingSessionStartInEditor());
    EXPECT_EQ(settings.ToString(), "isConnectionEnabled:True");
    EXPECT_FALSE(foundation::CoreLogger::Enabled());  // the switch reaches the logger when loaded
    settings.SetIsCoreLoggerEnabled(true);
    EXPECT_TRUE(foundation::CoreLogger::Enabled());
}

TEST_F(ZarnSettingsDataTest, PackedAssetSwitchesTheLogger) {
    content.Write(
        "Resources/ZarnSettingsData.asset.json",
        R"({"type": "kernel::ZarnSettingsData", "fields": {"_isCoreLoggerEnabled": true, "_isConnectionEnabled": false}})");
    foundation::CoreLogger::SetEnabled(false);
    EXPECT_FALSE(ZarnSettingsData::Instance().IsConnectionEnabled());
    EXPECT_TRUE(foundation::CoreLogger::Enabled());
}

}  // namespace
}  // namespace kernel::test
