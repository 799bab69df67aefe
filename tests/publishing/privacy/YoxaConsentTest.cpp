// The SDK's consent service against the stand-in's consent value.
#include <gtest/gtest.h>

#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "platform/native/NativeRuntime.h"
#include "platform/native/StandInNativeSide.h"
#include "publishing/qxp/QxPPrivacySettings.h"
#include "publishing/yoxa/YOXAMgr.h"
#include "publishing/yoxa/YoxaSerializedData.h"

namespace publishing {
namespace {

TEST(YoxaConsent, OnlyConsentTheSdkManagesOffersThePrivacySettings) {
    // The capture is declared ahead of the engine, so it exists before the engine starts and
    // outlives it on the way out.
    eng::test::ConsoleCapture console;
    eng::EngineOptions options;
    options.contentPath = GLIMMER_CONTENT_DIR;
    options.platform = "Android";
    eng::test::TestEngine engine(options);
    YOXAMgr::Instance().Setup({}, {});
    engine.RunFrames(2);
    auto consent = YOXAMgr::Instance().GetConsentService();
    ASSERT_NE(consent, nullptr);
    native::StandInNativeSide& side = native::Runtime::Current().StandIn();
    struct Case {
        const char* consent;
        bool offered;
    };
    // One consent object serves all five values, so its answer has to follow the native side's
    // current value instead of one read at setup. Only "npa" and "pa" offer the settings.
    for (const Case c : {Case{"ua", false}, Case{"npa", true}, Case{"pa", true}, Case{"ne", false},
                         Case{"unknown", false}}) {
        side.SetConsent(c.consent);
        EXPECT_EQ(consent->ShouldShowPrivacyPolicyOption(), c.offered) << c.consent;
    }
    // The last case left the value at "unknown", which offers nothing, yet the call still goes
    // through to the native side once.
    consent->ShowPrivacySettings();
    EXPECT_EQ(side.CallCount("showPrivacySettings"), 1);

    // The stand-in asks for the age until it is told one.
    EXPECT_TRUE(QxPPrivacySettings::ShouldShowAgeGate());
    // The age goes over as given, 13 in and 13 out, and once it is known the gate closes.
    QxPPrivacySettings::SetAge(13);
    EXPECT_FALSE(QxPPrivacySettings::ShouldShowAgeGate());
    EXPECT_EQ(side.Age(), 13);
}

TEST(YoxaSerializedData, ThePackedRecordLoadsOnceAndTheSdkLogsItsValues) {
    eng::test::ConsoleCapture console;
    eng::EngineOptions options;
    options.contentPath = GLIMMER_CONTENT_DIR;
    eng::test::TestEngine engine(options);
    const auto record = YoxaSerializedData::Instance();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record, YoxaSerializedData::Instance());
    // The build time and back end come before the SDK's version in the text form.
    const std::string text =
        "glimmer-engine-1 Glimmerfall com.studio.glimmerfall 1.0 1 2026-12-01T00:00:00Z native "
        "1.0.0";
    EXPECT_EQ(record->ToString(), text);
    YOXAMgr::Instance().Setup({}, {});
    // No frame runs between Setup and this check, so the version line has to be logged within
    // Setup itself.
    EXPECT_TRUE(console.Contains("LogYoxaVersions:: " + text));
}

}  // namespace
}  // namespace publishing
