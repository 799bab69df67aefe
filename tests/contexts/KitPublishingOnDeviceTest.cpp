// What the kit reaches of publishing in the booted game on an Android device, against the
// stand-in native side: analytics, the music-pause notices, the permission bridge, the privacy
// buttons, the audience and the platform games service.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BootedGame.h"
#include "engine/SceneObject.h"
#include "engine/test/ConsoleCapture.h"
#include "kernel/interfaces/IAudience.h"
#include "kernel/interfaces/ISocialServices.h"
#include "kit/audio/QuibAudio.h"
#include "kit/core/KitPublishing.h"
#include "kit/plugins/IAndroidPermissionsBridge.h"
#include "kit/plugins/QuibPrivacyPolicyButton.h"
#include "online/social/SocialService.h"
#include "platform/native/AnalyticsTargets.h"
#include "platform/native/NativeRuntime.h"
#include "platform/native/StandInNativeSide.h"
#include "publishing/analytics/QuibFlurry.h"
#include "publishing/permissions/YOxaAndroidPermissionsWrapper.h"
#include "publishing/privacy/PrivacySettingsButton.h"
#include "publishing/yoxa/YoxaEventSystem.h"

namespace contextstest {
namespace {

using Call = native::StandInNativeSide::Call;

class KitPublishingOnDevice : public ::testing::Test {
protected:
    KitPublishingOnDevice() {
        // The platform has to be chosen before Boot, since the services are put together while the
        // game boots.
        game.platform = "Android";
        game.Boot();
        game.engine->RunFrames(5);  // consent done
    }
    static native::StandInNativeSide& Native() { return native::Runtime::Current().StandIn(); }
    // The last native call of that method whose second argument (the event name) is `name`.
    static const Call* Event(const std::string& method, const std::string& name, int argument) {
        // The loop does not stop at the first match, so a later call replaces an earlier one and
        // the last wins. The result is null when nothing matches, and it points at the recorded
        // entry instead of a copy; the tests read it before they cause further calls.
        const Call* found = nullptr;
        for (const auto& call : Native().Calls()) {
            // The method is compared first, so the argument is only read from calls of that
            // method. The argument parameter is the zero-based position of the name: 1 for
            // logEvent and setPlayerScore, 0 for endLogEvent.
            if (call.method == method &&
                native::ValueAs<std::string>(call.args.at(argument)) == name)
                found = &call;
        }
        return found;
    }

    eng::test::ConsoleCapture console;
    BootedGame game;
};

TEST_F(KitPublishingOnDevice, TheKitsAnalyticsGoThroughTheFrameworksServiceWithTheirTargets) {
    // The cast gives null for any other implementation, so this pins the concrete service behind
    // the kit's interface before events are sent through it.
    ASSERT_NE(dynamic_cast<publishing::QuibFlurry*>(&kit::KitPublishing::Analytics()), nullptr);
    kit::KitPublishing::Analytics().LogEvent("Video_Available_Clicked", "Clicks", "dress_1");
    const Call* clicked = Event("logEvent", "Video_Available_Clicked", 1);
    ASSERT_NE(clicked, nullptr);
    // In a logEvent call, argument 0 holds the targets, 1 the name, 2 the parameters and 3 the
    // timed flag; the checks in this test rely on those positions.
    EXPECT_EQ(native::ValueAs<int64_t>(clicked->args.at(0)),
              native::AnalyticsTargets::ANALYTICS_TARGET_FLURRY);
    // Searches for the label anywhere in the parameters text, so the check does not depend on how
    // that text is laid out.
    EXPECT_NE(native::ValueAs<std::string>(clicked->args.at(2)).find("dress_1"), std::string::npos);

    // The send member is a plain function pointer, which works because the lambdas in the table
    // capture nothing.
    struct Case {
        const char* what;
        void (*send)();
        const char* method;
        const char* name;
        int64_t targets;  // as sent, the framework's numbers
        bool timed;
    };
    const Case cases[] = {
        {"an event", [] { publishing::QuibFlurry::LogEvent("plain"); }, "logEvent", "plain",
         native::AnalyticsTargets::ANALYTICS_TARGET_FLURRY, false},
        {"a timed start", [] { publishing::QuibFlurry::TimeStart("timed"); }, "logEvent", "timed",
         native::AnalyticsTargets::ANALYTICS_TARGET_FLURRY, true},
        {"DeltaDNA", [] { publishing::QuibFlurry::LogEventDeltaDNA("delta"); }, "logEvent", "delta",
         native::AnalyticsTargets::ANALYTICS_TARGET_DELTA_DNA, false},
    };
    // The three rows use different event names, so the lookup by name cannot pick up the call of
    // an earlier row.
    for (const Case& c : cases) {
        c.send();
        const Call* call = Event(c.method, c.name, 1);
        // ASSERT ends the test here, as the next lines read through the pointer.
        ASSERT_NE(call, nullptr) << c.what;
        EXPECT_EQ(native::ValueAs<int64_t>(call->args.at(0)), c.targets) << c.what;
        EXPECT_EQ(native::ValueAs<bool>(call->args.at(3)), c.timed) << c.what;
    }
    // Ends the event that the timed row started. The name is the first argument of endLogEvent,
    // hence position 0 in the lookup.
    publishing::QuibFlurry::TimeEnd("timed");
    EXPECT_NE(Event("endLogEvent", "timed", 0), nullptr);
}

TEST_F(KitPublishingOnDevice, TheGamesServiceIsTheSdksInBothContexts) {
    auto* service = BootedGame::Game().GetInstance<kernel::ISocialService>();
    ASSERT_NE(dynamic_cast<online::SocialService*>(service), nullptr);
    EXPECT_EQ(service, BootedGame::Main().GetInstance<kernel::ISocialService>());
    // The score travels as argument 0 and the board as argument 1, so the lookup goes by the board
    // and the value 42 is read separately.
    service->SetPlayerScore("board", 42);
    const Call* score = Event("setPlayerScore", "board", 1);
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(native::ValueAs<int64_t>(score->args.at(0)), 42);
}

TEST_F(KitPublishingOnDevice, TheKitsSoundSwitchPausesTheGameMusicThroughTheHub) {
    std::vector<bool> pauses;
    // Every notice is kept in order, so the comparison at the end also catches a missing, repeated
    // or swapped one.
    publishing::YoxaEventSystem::Instance()->pauseGameMusicEvent.Subscribe(
        [&](bool pause) { pauses.push_back(pause); });
    // The flag is inverted on its way: sound off arrives as pause true, and sound on as pause
    // false.
    kit::QuibAudio::SetIsOn(false);
    kit::QuibAudio::SetIsOn(true);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(KitPublishingOnDevice, TheKitsPermissionBridgeIsTheMainContextsWrapper) {
    auto* wrapper = BootedGame::Main().GetInstance<publishing::YOxaAndroidPermissionsWrapper>();
    // Compares addresses, so the kit must hold the bridge that belongs to the wrapper of the main
    // context, not another one of the same type.
    ASSERT_EQ(kit::IAndroidPermissionsBridge::Instance(), &wrapper->KitBridge());
    // Only a is granted, so a request for a and b has to come back with one flag of each kind.
    Native().SetGrantedPermissions({"a"});
    // Optional, so that no answer at all differs from an answer with an empty list; without an
    // answer the final comparison fails.
    std::optional<std::vector<bool>> granted;
    kit::IAndroidPermissionsBridge::Instance()->OnRequestPermissionsResultEvent().AddListener(
        [&](const std::vector<std::string>&, const std::vector<bool>& flags) { granted = flags; });
    kit::IAndroidPermissionsBridge::Instance()->RequestPermissions({"a", "b"});
    // The result is read only after these frames, which give the answer time to come back through
    // the event. The flags follow the order of the request: a gives true, b gives false.
    game.engine->RunFrames(2);
    EXPECT_EQ(granted, (std::vector<bool>{true, false}));
}

TEST_F(KitPublishingOnDevice, ThePrivacyButtonsOpenThePolicyPageAndTheConsentSettings) {
    auto* policy =
        eng::SceneObject::Create("PrivacyPolicy")->AddComponent<kit::QuibPrivacyPolicyButton>();
    // One frame lets the new component start before it is clicked.
    game.engine->RunFrames(1);
    policy->OnButtonClick();
    const Call* page = Native().LastCall("showWebView");
    ASSERT_NE(page, nullptr);
    EXPECT_NE(native::ValueAs<std::string>(page->args.at(0)).find("privacy_policy"),
              std::string::npos);

    // The consent value is set before the button is created, so the button already finds it when
    // it starts.
    Native().SetConsent("pa");
    auto* settings = eng::SceneObject::Create("PrivacySettings")
                         ->AddComponent<publishing::PrivacySettingsButton>();
    game.engine->RunFrames(1);
    // The button must still be active after its first frame; only then does the click below stand
    // for something a player could do.
    EXPECT_TRUE(settings->Owner()->ActiveSelf());
    settings->OnPointerClick({});
    EXPECT_EQ(Native().CallCount("showPrivacySettings"), 1);
}

TEST_F(KitPublishingOnDevice, TheAudienceIsBoundAndUnknownUntilTheAgeIsGiven) {
    auto* audience = BootedGame::Main().GetInstance<kernel::IAudience>();
    ASSERT_NE(audience, nullptr);
    // No age has been given since the boot, and the service reports that as -1 together with the
    // unknown audience mode.
    EXPECT_EQ(audience->GetAge(), -1);
    EXPECT_EQ(audience->GetAudienceMode(), kernel::YOXAAudienceMode::MIXED_UNKNOWN);
}

}  // namespace
}  // namespace contextstest
