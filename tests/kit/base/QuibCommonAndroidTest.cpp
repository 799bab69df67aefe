// The studio's common plug-in bridge against the stand-in native side, and the alert popup's
// back key.
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/World.h"
#include "kit/KitFixture.h"
#include "kit/base/QuibCommonAndroid.h"
#include "kit/core/QuibRoot.h"
#include "kit/plugins/QuibPluginManager.h"
#include "kit/screens/PermissionPopupControl.h"
#include "platform/native/NativeRuntime.h"
#include "platform/native/StandInNativeSide.h"

namespace kit::test {
namespace {

class CommonAndroid : public KitFixture {
protected:
    // The bridge keeps its state in statics, so it is reset on both sides of a test. The platform
    // name is global as well and goes back to the desktop one in the destructor.
    CommonAndroid() { QuibCommonAndroid::Reset(); }
    ~CommonAndroid() override {
        QuibCommonAndroid::Reset();
        eng::App::SetPlatform("LinuxPlayer");
    }
    native::StandInNativeSide& Native() { return native::Runtime::Current().StandIn(); }
};

TEST_F(CommonAndroid, TheBridgeAsksTheNativePluginOnlyOnAndroidAndOnlyWhenItStarted) {
    struct Case {
        const char* what;
        const char* platform;
        bool missing;
        std::string language;
        bool installed;
        bool logged;
    };
    const Case cases[] = {
        {"desktop", "LinuxPlayer", false, "en-US", false, false},
        {"Android", "Android", false, "zh_HK", true, false},
        {"Android, plug-in fails to start", "Android", true, "en-US", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case must start the bridge afresh, or the plug-in state left by the previous row
        // would decide its result.
        QuibCommonAndroid::Reset();
        console.Clear();
        eng::App::SetPlatform(c.platform);
        Native().SetCommonPluginMissing(c.missing);
        Native().SetCurrentLanguage("zh_HK");
        Native().SetInstalledApps({"com.example.other"});
        const int before = Native().CallCount("getCurrentLanguage");
        EXPECT_EQ(QuibCommonAndroid::GetCurrentLanguage(), c.language);
        EXPECT_EQ(QuibCommonAndroid::IsAppInstalled("com.example.other"), c.installed);
        // The condition turns into 1 or 0 expected calls: 1 for the working Android row, 0 for the
        // desktop and for the plug-in that fails to start. Those two answer "en-US" although the
        // native side has "zh_HK".
        EXPECT_EQ(Native().CallCount("getCurrentLanguage") - before,
                  c.platform[0] == 'A' && !c.missing);
        EXPECT_EQ(console.Contains("did not start"), c.logged);
    }
}

TEST_F(CommonAndroid, TheAlertsBackKeyClicksItsDefaultButtonOnlyWithTouchOn) {
    Boot();
    std::vector<std::string> keys;
    QuibRoot::GetInstance<QuibUIButtonClickSignal>()->AddListener(
        [&keys](QuibUINormalButton* const& b) { keys.push_back(b ? b->ButtonKey() : "none"); });
    // Stays empty until the alert answers, which keeps "no answer yet" apart from an answer of
    // false.
    std::optional<bool> first;
    QuibPluginManager& plugins = *QuibMainController::PluginManager();
    plugins.StartRoutine(plugins.ShowAlert("t", "m", "a", "b", [&first](bool f) { first = f; }));
    engine.RunFrames(1);
    auto popups = eng::World::Current().FindObjectsOfType<PermissionPopupControl>();
    ASSERT_EQ(popups.size(), 1u);
    // With touch off the key press is still reported as handled, but even a second later no button
    // click has been signalled.
    QuibMainController::SetTouchEnable(false);
    EXPECT_TRUE(popups[0]->HandleBackButtonPress());
    engine.RunSeconds(1);
    EXPECT_TRUE(keys.empty());
    QuibMainController::SetTouchEnable(true);
    EXPECT_TRUE(popups[0]->HandleBackButtonPress());
    engine.RunSeconds(1);
    // The default is the second button, so the callback receives false for "first", and the popup
    // is closed afterwards.
    EXPECT_EQ(keys, std::vector<std::string>{"ShowAlertViewTwo"});
    EXPECT_EQ(first, false);
    EXPECT_FALSE(QuibMainController::isPopupShowing());
}

}  // namespace
}  // namespace kit::test
