// Runtime permissions against the stand-in native side: reading answers, one request with the
// native side at a time, requests refused before sending, the time-out, and the bridge whose
// answers come through its own delegate.
#include <gtest/gtest.h>

#include <optional>

#include "engine/Time.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "platform/native/NativeRuntime.h"
#include "platform/native/StandInNativeSide.h"
#include "publishing/permissions/AndroidPermissionsWrapper.h"
#include "publishing/permissions/PermissionRequestResult.h"
#include "publishing/permissions/YOxaAndroidPermissionsWrapper.h"
#include "publishing/yoxa/YOXAMgr.h"

namespace publishing {
namespace {

eng::EngineOptions Options(const char* platform) {
    eng::EngineOptions options;
    options.contentPath = GLIMMER_CONTENT_DIR;
    options.platform = platform;
    return options;
}

TEST(PermissionAnswer, ReadsWholePairsFlagsWithoutCaseAndTheFirstPairOfAName) {
    struct Case {
        const char* what;
        const char* text;
        std::string expected;
    };
    // The text is cut at ';' and read two parts at a time. For "a;true;b" that gives the pair (a,
    // true) and a lone "b", which is dropped. A flag counts as granted only if it reads "true" in
    // some mix of cases, so "yes" is a refusal.
    const Case cases[] = {
        {"two pairs", "a;true;b;false", "[(a, true), (b, false)]"},
        {"a trailing separator", "a;true;", "[(a, true)]"},
        {"an odd part", "a;true;b", "[(a, true)]"},
        {"flags without case", "a;True;b;FALSE", "[(a, true), (b, false)]"},
        {"an unreadable flag", "a;yes", "[(a, false)]"},
        {"nothing", "", "[]"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        std::vector<bool> granted;
        PermissionRequestResult::Parse(c.text, names, granted);
        EXPECT_EQ(PermissionRequestResult::Create(names, granted).ToString(), c.expected) << c.what;
    }
    // With "a" listed first as true and then as false, the first entry decides. Unlike the flags,
    // names are compared with their case, and a name that is not in the answer counts as not
    // granted.
    const auto result = PermissionRequestResult::Create({"a", "b", "a"}, {true, false, false});
    EXPECT_TRUE(result.IsGranted("a"));
    EXPECT_FALSE(result.IsGranted("b"));
    EXPECT_FALSE(result.IsGranted("A"));
    EXPECT_FALSE(result.IsGranted("c"));
}

// Sets up the SDK, whose event hub brings the answers, and grants "a" and "storage", so that "b"
// is a refused name in these tests. The wrapper comes after the engine among the members and is
// therefore destroyed before it.
class Permissions : public ::testing::Test {
protected:
    Permissions() : engine(Options("Android")) {
        YOXAMgr::Instance().Setup({}, {});
        engine.RunFrames(2);
        Native().SetGrantedPermissions({"a", "storage"});
    }

    native::StandInNativeSide& Native() { return native::Runtime::Current().StandIn(); }
    // Gives the text of each request that reached the native side, in order; several names in one
    // request appear joined, as in "a;b".
    std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        for (const auto& call : native::Runtime::Current().StandIn().Calls())
            if (call.method == "requestPermissions")
                sent.push_back(native::ValueAs<std::string>(call.args.at(0)));
        return sent;
    }
    // Sends a request and returns its answer as it stands at that moment, empty if none has come.
    // The shared holder is kept in the list of answers, so a later answer still has a place to be
    // written to, and the tests read it there by the order of their requests.
    std::optional<PermissionRequestResult> Request(const std::vector<std::string>& names) {
        auto answer = std::make_shared<std::optional<PermissionRequestResult>>();
        wrapper.RequestPermissions(names).Then(
            [answer](const PermissionRequestResult& r) { *answer = r; });
        answers.push_back(answer);
        return *answer;
    }

    eng::test::ConsoleCapture console;
    eng::test::TestEngine engine;
    YOxaAndroidPermissionsWrapper wrapper;
    std::vector<std::shared_ptr<std::optional<PermissionRequestResult>>> answers;
};

TEST_F(Permissions, ARequestOfOneNameSendsItAloneAndResolvesWithTheHubsAnswer) {
    EXPECT_TRUE(wrapper.IsPermissionGranted("a"));
    EXPECT_FALSE(wrapper.IsPermissionGranted("b"));
    Request({"storage"});
    engine.RunFrames(2);
    EXPECT_EQ(Sent(), std::vector<std::string>{"storage"});
    ASSERT_TRUE(*answers[0]);
    EXPECT_EQ(answers[0]->value().ToString(), "[(storage, true)]");
}

TEST_F(Permissions, TwoRequestsGoInTurnEachResolvingWithItsOwnAnswer) {
    Native().SetPermissionAnswersHeld(true);
    Request({"a", "b"});
    Request({"storage"});
    engine.RunFrames(2);
    // Two requests were made, but the second must wait inside the wrapper until the first is
    // answered.
    EXPECT_EQ(Sent(), std::vector<std::string>{"a;b"});
    Native().ReleasePermissionAnswers();
    engine.RunFrames(2);
    ASSERT_TRUE(*answers[0]);
    EXPECT_EQ(answers[0]->value().ToString(), "[(a, true), (b, false)]");
    EXPECT_FALSE(*answers[1]);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"a;b", "storage"}));
    Native().ReleasePermissionAnswers();
    engine.RunFrames(2);
    ASSERT_TRUE(*answers[1]);
    EXPECT_EQ(answers[1]->value().ToString(), "[(storage, true)]");
}

TEST_F(Permissions, RequestsThatCannotBeSentAreRefusedAtOnceAndStrayAnswersDropped) {
    Request({"a;b"});
    Request({});
    Request({""});
    EXPECT_TRUE(Sent().empty());
    // No frame has run since the requests, so each of the three must have settled within its own
    // call.
    for (const auto& answer : answers) ASSERT_TRUE(*answer);
    EXPECT_EQ(answers[0]->value().ToString(), "[(a;b, false)]");
    EXPECT_EQ(console.Count("nothing was sent"), 2);

    // Delivers an answer the way the native side does, through the delegate's proxy, while no
    // request is open to take it.
    native::Runtime::Current().CallProxy(
        native::kSyncDelegateInterface, "sendSyncMessage",
        native::Args{std::string("OnPermissionsRequestResult"), std::string("x;true")});
    engine.RunFrames(2);
    EXPECT_EQ(console.Count("no request waiting; dropped"), 1);
}

TEST_F(Permissions, AnUnansweredRequestIsRefusedAfterAMinuteOfRealTimeAndTheNextGoes) {
    Native().SetPermissionAnswersHeld(true);
    // With the game time frozen, only a time-out counted in real time can end the wait.
    eng::Time::SetTimeScale(0);
    Request({"a"});
    Request({"storage"});
    engine.RunSeconds(59);
    EXPECT_FALSE(*answers[0]);
    // The total is now 61 seconds, just over the 60 allowed. The first request is refused under
    // its own name, and the second goes out as soon as the place is free, with a minute of its
    // own.
    engine.RunSeconds(2);
    ASSERT_TRUE(*answers[0]);
    EXPECT_EQ(answers[0]->value().ToString(), "[(a, false)]");
    EXPECT_EQ(console.Count("no answer to a permission request in 60 s"), 1);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"a", "storage"}));
    // The late answer to the first names another request than the one now waiting.
    Native().ReleasePermissionAnswers();
    // Both held answers come out together. The one for "a" must not settle the open request for
    // "storage", so an answer is matched by the names it holds.
    engine.RunFrames(2);
    EXPECT_EQ(console.Count("names another request; dropped"), 1);
    ASSERT_TRUE(*answers[1]);
    EXPECT_EQ(answers[1]->value().ToString(), "[(storage, true)]");
    eng::Time::SetTimeScale(1);
}

// This bridge is a single shared object and takes its answers from a delegate of its own. The
// fixture's wrapper is listening to the hub all the while, so an answer that went there as well
// would be logged as a stray one.
TEST_F(Permissions, TheFirstScenesBridgeHearsItsAnswersThroughItsOwnDelegate) {
    NoYOXAAndroidPermissionsWrapper* bridge = NoYOXAAndroidPermissionsWrapper::Instance();
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge, NoYOXAAndroidPermissionsWrapper::Instance());
    std::vector<std::string> names;
    std::vector<bool> granted;
    // The answer comes as two lists of the same length, in which a name and its flag share an
    // index.
    bridge->OnRequestPermissionsResultEvent.Subscribe(
        [&](std::vector<std::string> n, std::vector<bool> g) {
            names = std::move(n);
            granted = std::move(g);
        });
    EXPECT_TRUE(bridge->CheckSelfPermission("storage"));
    ASSERT_TRUE(bridge->RequestPermissions({"a", "b"}));
    engine.RunFrames(2);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(granted, (std::vector<bool>{true, false}));
    // Not through the hub: the hub's bridge saw no stray answer.
    EXPECT_EQ(console.Count("no request waiting"), 0);
}

TEST(PermissionsOffDevice, WithoutAnActivityTheFirstScenesBridgeIsNullAndCallsAreRefused) {
    eng::test::ConsoleCapture console;
    eng::test::TestEngine engine(Options("Linux"));
    // The bridge needs the Android activity, which this platform does not have, so there is no
    // instance and the reason is logged once.
    EXPECT_EQ(NoYOXAAndroidPermissionsWrapper::Instance(), nullptr);
    EXPECT_EQ(console.Count("failed to get activity java object."), 1);
    YOxaAndroidPermissionsWrapper wrapper;
    // The wrapper can still be made here; a question to it is answered with "not granted" and an
    // entry in the log, so callers need no platform check of their own.
    EXPECT_FALSE(wrapper.IsPermissionGranted("a"));
    EXPECT_EQ(console.Count("java object is not initiated."), 1);
}

}  // namespace
}  // namespace publishing
