// The privacy-settings button against the stand-in's consent value: what it shows at start and
// after the SDK's ready event, and what a tap opens.
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "kit/ui/QuibUINormalButton.h"
#include "platform/native/NativeRuntime.h"
#include "platform/native/StandInNativeSide.h"
#include "publishing/privacy/PrivacySettingsButton.h"
#include "publishing/yoxa/YOXAMgr.h"
#include "publishing/yoxa/YoxaEventSystem.h"

namespace publishing {
namespace {

class PrivacyButtons : public ::testing::Test {
protected:
    PrivacyButtons() : engine(Options()) {}
    static eng::EngineOptions Options() {
        eng::EngineOptions options;
        options.contentPath = GLIMMER_CONTENT_DIR;
        options.platform = "Android";
        return options;
    }
    void SetUpSdk(const char* consent) {
        Native().SetConsent(consent);
        YOXAMgr::Instance().Setup({}, {});
        engine.RunFrames(2);
    }
    // The settings button beside the plain privacy-policy and terms-of-use buttons, started.
    PrivacySettingsButton* Make() {
        policy = eng::SceneObject::Create("PrivacyPolicy");
        terms = eng::SceneObject::Create("TermsOfUse");
        button = eng::SceneObject::Create("PrivacySettings")->AddComponent<PrivacySettingsButton>();
        button->m_OriginPrivacyPolicy = policy;
        button->m_OriginTermsofUes = terms;
        engine.RunFrames(1);
        return button.Get();
    }
    // Whether the settings button shows, with the plain buttons hidden (or the reverse).
    bool SettingsShown() const {
        const bool shown = button->Owner()->ActiveSelf();
        EXPECT_EQ(policy->ActiveSelf(), !shown);
        EXPECT_EQ(terms->ActiveSelf(), !shown);
        EXPECT_EQ(button->Interactable(), shown);
        return shown;
    }
    static void Ready() { YoxaEventSystem::Instance()->OnYOXAReady(); }
    native::StandInNativeSide& Native() { return native::Runtime::Current().StandIn(); }

    eng::test::ConsoleCapture console;
    eng::test::TestEngine engine;
    eng::Ref<eng::SceneObject> policy;
    eng::Ref<eng::SceneObject> terms;
    eng::Ref<PrivacySettingsButton> button;
};

TEST_F(PrivacyButtons, NotApplicableConsentHidesTheSettingsAtStartAndAfterReady) {
    SetUpSdk("ne");
    Make();
    EXPECT_FALSE(SettingsShown());
    EXPECT_TRUE(console.Contains("PrivacySettingsButton:: Start : Removing button"));
    Ready();
    EXPECT_FALSE(SettingsShown());
    EXPECT_FALSE(button->Listening());
    EXPECT_TRUE(console.Contains("PrivacySettingsButton:: OnYoxaReady: Removing button"));
}

TEST_F(PrivacyButtons, ConsentKnownOnlyAtReadyShowsTheSettingsThen) {
    SetUpSdk("unknown");
    Make();
    EXPECT_FALSE(SettingsShown());
    Native().SetConsent("pa");
    Ready();
    EXPECT_TRUE(SettingsShown());
    EXPECT_TRUE(console.Contains("PrivacySettingsButton:: OnYoxaReady: Adding button"));
    // A tap runs this button alone: the kit button on its object has its own clicks off.
    EXPECT_FALSE(button->Owner()->GetComponent<kit::QuibUINormalButton>()->handleClick);
    button->OnPointerClick({});
    EXPECT_EQ(Native().CallCount("showPrivacySettings"), 1);
    Native().SetConsent("ne");
    Ready();  // it decided twice and no longer listens
    EXPECT_TRUE(SettingsShown());
}

TEST_F(PrivacyButtons, WithoutTheSdkTheSettingsShowUntilReadyAndATapOpensNoMissingCall) {
    Make();
    EXPECT_TRUE(SettingsShown());
    EXPECT_TRUE(button->Listening());
    button->OnClick();  // no consent service (and no plug-in manager here): nothing is called
    EXPECT_EQ(Native().CallCount("showPrivacySettings"), 0);
    EXPECT_TRUE(console.Contains("no consent service and no plug-in manager"));
    Ready();
    EXPECT_FALSE(SettingsShown());
}

TEST_F(PrivacyButtons, AButtonDestroyedBeforeReadyHearsNothingMore) {
    SetUpSdk("unknown");
    Make();
    eng::SceneObject::Destroy(button->Owner());
    engine.RunFrames(1);
    ASSERT_FALSE(button);
    Native().SetConsent("pa");
    Ready();
    EXPECT_FALSE(console.Contains("PrivacySettingsButton:: OnYoxaReady"));
    EXPECT_TRUE(policy->ActiveSelf());
}

}  // namespace
}  // namespace publishing
