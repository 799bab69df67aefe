// Analytics events against the stand-in native side: the back ends a targets mask reaches, and
// the hold of events until the native consent process is done.
#include <gtest/gtest.h>

#include "engine/Console.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "platform/native/AnalyticsTargets.h"
#include "platform/native/NativeRuntime.h"
#include "platform/native/StandInNativeSide.h"
#include "publishing/analytics/AnalyticsService.h"
#include "publishing/analytics/YoxaAnalyticsService.h"
#include "publishing/analytics/YoxaAppsFlyerService.h"
#include "publishing/qxp/QxPUtils.h"
#include "publishing/yoxa/YOXAMgr.h"

namespace publishing {
namespace {

using Targets = native::AnalyticsTargets;
using Names = std::vector<std::string>;

eng::EngineOptions AndroidOptions() {
    eng::EngineOptions options;
    options.contentPath = GLIMMER_CONTENT_DIR;
    options.platform = "Android";
    return options;
}

// The fixture brings the SDK up once per test: the consent delay is set, the SDK is set up and two
// frames run. With the default delay of 0 the consent wait is over before a test body starts, so
// an event can be looked up straight after it was sent. A derived fixture passes a longer delay to
// hold that wait open.
class Analytics : public ::testing::Test {
protected:
    explicit Analytics(float consentDelay = 0) : engine(AndroidOptions()) {
        // The delay must be in place before Setup and the frames below, or those would already run
        // with another one.
        Native().SetConsentDelay(consentDelay);
        YOXAMgr::Instance().Setup({}, {});
        engine.RunFrames(2);
    }

    native::StandInNativeSide& Native() { return native::Runtime::Current().StandIn(); }
    std::vector<const native::StandInNativeSide::Call*> Logged() const {
        std::vector<const native::StandInNativeSide::Call*> calls;
        for (const auto& call : native::Runtime::Current().StandIn().Calls())
            if (call.target == "getAnalytics" && call.method == "logEvent") calls.push_back(&call);
        return calls;
    }
    // A logEvent call carries the targets mask as argument 0, the event name as argument 1 and the
    // parameters as JSON text in argument 2.
    static std::string Name(const native::StandInNativeSide::Call* call) {
        return native::ValueAs<std::string>(call->args.at(1));
    }
    // Turns the mask into names by the plug-in's numbering, in which 1 is QxAnalytics, 2 is
    // DeltaDNA and 4 is Firebase.
    static Names BackEnds(const native::StandInNativeSide::Call* call) {
        return Targets::BackEnds(native::ValueAs<int64_t>(call->args.at(0)));
    }

    // Members are destroyed in reverse order: the service goes while the engine still runs, and
    // the console capture spans the engine's whole life.
    eng::test::ConsoleCapture console;
    eng::test::TestEngine engine;
    AnalyticsService service;
};

TEST_F(Analytics, AMaskReachesTheNativeSideUnchangedAndIsReadByThePlugInsNumbers) {
    struct Case {
        const char* what;
        std::function<void(AnalyticsService&)> send;
        const char* event;
        int64_t sent;
        Names backEnds;
    };
    // The mask constants and the names read back do not agree by design of these cases: the
    // constant called DELTA_DNA goes out as 4 and is read as Firebase. A mask is a sum of bits, so
    // 7 is 1 + 2 + 4 and reaches three back ends, while 3 is 1 + 2 and reaches two.
    const Case cases[] = {
        {"the service's default targets",
         [](AnalyticsService& s) { s.LogEvent("tap", {}, false); },
         "tap",
         1,
         {"QxAnalytics"}},
        {"the DeltaDNA mask, read there as Firebase",
         [](AnalyticsService& s) {
             s.LogEvent(Targets::ANALYTICS_TARGET_DELTA_DNA, "d", {}, false);
         },
         "d",
         4,
         {"Firebase"}},
        {"the rate-us button's own 7",
         [](AnalyticsService&) { QxPRateUs::Button(); },
         "rateUsButton",
         7,
         {"QxAnalytics", "DeltaDNA", "Firebase"}},
        {"changed service targets",
         [](AnalyticsService& s) {
             // This changes the service that all the cases share, so the case stands last; ahead
             // of the first one it would spoil the check of the default targets.
             s.SetTargets(Targets::ANALYTICS_TARGET_Qx_ANALYTICS |
                          Targets::ANALYTICS_TARGET_FLURRY);
             s.LogEvent("both", {}, false);
         },
         "both",
         3,
         {"QxAnalytics", "DeltaDNA"}},
    };
    for (const Case& c : cases) {
        // The record keeps the calls of earlier cases, so each case is measured as one more than
        // the count before it.
        const size_t before = Logged().size();
        c.send(service);
        const auto logged = Logged();
        // The assertion also guards the back() calls below against an empty list. No frame is run
        // after the send, so the event must pass to the native side within the call.
        ASSERT_EQ(logged.size(), before + 1) << c.what;
        EXPECT_EQ(Name(logged.back()), c.event) << c.what;
        EXPECT_EQ(native::ValueAs<int64_t>(logged.back()->args.at(0)), c.sent) << c.what;
        EXPECT_EQ(BackEnds(logged.back()), c.backEnds) << c.what;
    }
}

TEST_F(Analytics, TheSdkLayerNamesItsOwnBackEndsAndAttributionAnswersWhetherItSent) {
    // The manager hands out its analytics service under a more general type; the cast yields null,
    // and the test stops, if another implementation is in place.
    auto sdk =
        std::dynamic_pointer_cast<YoxaAnalyticsService>(YOXAMgr::Instance().GetAnalyticsService());
    ASSERT_NE(sdk, nullptr);
    sdk->LogEvent("text", nullptr, false);
    // The arguments become text fields: true gives the step type "mandatory" and 3 gives "3". The
    // caller's own "extra" is merged into the same object, and since the text is compared whole,
    // the alphabetical order of the keys counts too.
    sdk->TutorialStep(true, 3, "intro", "tap", {{"extra", "1"}});
    const auto logged = Logged();
    ASSERT_EQ(logged.size(), 2u);
    // The bridge's own events go out in its numbers: 1 for QxAnalytics, 2 for DeltaDNA.
    EXPECT_EQ(native::ValueAs<int64_t>(logged[0]->args.at(0)), 1);
    EXPECT_EQ(BackEnds(logged[0]), Names{"QxAnalytics"});
    // Null parameters are sent as an empty JSON object, not as an empty text.
    EXPECT_EQ(native::ValueAs<std::string>(logged[0]->args.at(2)), "{}");
    EXPECT_EQ(native::ValueAs<int64_t>(logged[1]->args.at(0)), 2);
    EXPECT_EQ(BackEnds(logged[1]), Names{"DeltaDNA"});
    EXPECT_EQ(native::ValueAs<std::string>(logged[1]->args.at(2)),
              R"({"extra":"1","stepType":"mandatory","tutorialName":"intro",)"
              R"("tutorialStepID":"3","tutorialStepName":"tap"})");

    auto flyer = YOXAMgr::Instance().GetAppsFlyerService();
    ASSERT_NE(flyer, nullptr);
    EXPECT_TRUE(flyer->LogEvent("install", {}));
    // CallCount goes by the method name alone, so the attribution event is counted with the two
    // SDK events above: 2 + 1 = 3.
    EXPECT_EQ(Native().CallCount("logEvent"), 3);
    EXPECT_EQ(flyer->GetImplementation(), nullptr);
    // The stub and the real service can be told apart in two ways: the stub answers false and
    // gives itself as implementation, the real one answers true and gives null.
    AppsFlyerStub stub;
    EXPECT_FALSE(stub.LogEvent("install", {}));
    EXPECT_EQ(stub.GetImplementation(), &stub);
}

TEST(AnalyticsBeforeSetup, EventsBeforeTheSdkIsSetUpAreDroppedAndTheServiceIsAskedAgain) {
    eng::test::ConsoleCapture console;
    eng::test::TestEngine engine(AndroidOptions());
    AnalyticsService service;
    // No SDK exists for this event, so it is lost and not queued as it would be during the consent
    // wait. The same service object is used again after Setup, so it must not hold on to the
    // failed lookup.
    service.LogEvent("early", {}, false);
    YOXAMgr::Instance().Setup({}, {});
    engine.RunFrames(2);
    service.LogEvent("late", {}, false);
    int logged = 0;
    for (const auto& call : native::Runtime::Current().StandIn().Calls()) {
        if (call.method != "logEvent") continue;
        ++logged;
        EXPECT_EQ(native::ValueAs<std::string>(call.args.at(1)), "late");
    }
    // The count shows both that "early" never went out and that the loop above had an event to
    // check.
    EXPECT_EQ(logged, 1);
}

// With a delay of one second, the two frames of the base constructor end well before consent, so
// each test here starts with the wait still open.
class AnalyticsBeforeConsent : public Analytics {
protected:
    AnalyticsBeforeConsent() : Analytics(1.0f) {}
};

TEST_F(AnalyticsBeforeConsent, EventsWaitInOrderForConsentThenGoAndLaterOnesGoAtOnce) {
    for (const char* name : {"one", "two", "three"}) service.LogEvent(name, {}, false);
    // The end of a timed event is held like the events themselves; sent ahead of them, it would
    // end an event the native side had not yet seen begin.
    service.EndLogEvent("one", {});
    engine.RunFrames(3);
    EXPECT_TRUE(Logged().empty());
    EXPECT_EQ(Native().CallCount("endLogEvent"), 0);

    // One and a half seconds take the engine past the one-second delay, and what was held is then
    // sent.
    engine.RunSeconds(1.5f);
    auto logged = Logged();
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(Name(logged[0]), "one");
    EXPECT_EQ(Name(logged[1]), "two");
    EXPECT_EQ(Name(logged[2]), "three");
    EXPECT_EQ(Native().CallCount("endLogEvent"), 1);

    // No frame runs between this call and the check, so once consent is done an event must skip
    // the queue.
    service.LogEvent("after", {}, false);
    logged = Logged();
    ASSERT_EQ(logged.size(), 4u);
    EXPECT_EQ(Name(logged[3]), "after");
}

TEST_F(AnalyticsBeforeConsent, AtMostTwoHundredWaitTheOldestDroppedWithOneWarning) {
    // Of 205 events the limit keeps 200, so e0 to e4 are dropped and the list runs from e5 to
    // e204.
    for (int i = 0; i < 205; ++i) service.LogEvent("e" + std::to_string(i), {}, false);
    engine.RunSeconds(1.5f);
    const auto logged = Logged();
    ASSERT_EQ(logged.size(), 200u);
    EXPECT_EQ(Name(logged.front()), "e5");
    EXPECT_EQ(Name(logged.back()), "e204");
    // Five events were dropped, yet the warning may appear only once, so a long wait does not
    // flood the log.
    int warnings = 0;
    for (const std::string& line : console.Texts(eng::LogKind::Warning))
        warnings += line.find("wait for consent") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace publishing
