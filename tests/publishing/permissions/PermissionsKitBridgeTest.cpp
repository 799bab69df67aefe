// The framework's permission wrapper as the kit's permission bridge, against the stand-in.
#include <gtest/gtest.h>

#include <memory>

#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "kit/plugins/IAndroidPermissionsBridge.h"
#include "platform/native/NativeRuntime.h"
#include "platform/native/StandInNativeSide.h"
#include "publishing/permissions/YOxaAndroidPermissionsWrapper.h"
#include "publishing/yoxa/YOXAMgr.h"

namespace publishing {
namespace {

using Names = std::vector<std::string>;
using Flags = std::vector<bool>;

TEST(PermissionsKitBridge, TheWrapperOffersItselfToTheKitAndAnswersThroughTheResultEvent) {
    eng::test::ConsoleCapture console;
    eng::EngineOptions options;
    options.contentPath = GLIMMER_CONTENT_DIR;
    options.platform = "Android";
    eng::test::TestEngine engine(options);
    YOXAMgr::Instance().Setup({}, {});  // the answers come through the SDK's event hub
    engine.RunFrames(2);
    native::StandInNativeSide& side = native::Runtime::Current().StandIn();
    // Only "a" counts as granted; "b" stands for a name that is refused.
    side.SetGrantedPermissions({"a"});

    // Held by pointer so that the test can destroy the wrapper halfway through, while a request is
    // still open.
    auto wrapper = std::make_unique<YOxaAndroidPermissionsWrapper>();
    // Construction alone does not offer the wrapper to the kit; PostConstruct does, and the
    // wrapper's destruction takes the offer back, as the end of the test checks.
    EXPECT_EQ(kit::IAndroidPermissionsBridge::Instance(), nullptr);
    wrapper->PostConstruct();
    kit::IAndroidPermissionsBridge* bridge = kit::IAndroidPermissionsBridge::Instance();
    ASSERT_EQ(bridge, &wrapper->KitBridge());
    EXPECT_TRUE(bridge->CheckSelfPermission("a"));
    EXPECT_FALSE(bridge->CheckSelfPermission("b"));

    struct Case {
        const char* what;
        Names asked;
        Names names;
        Flags granted;
    };
    // Names are joined with ';' on their way to the native side, so "a;b" would be read there as
    // two permissions. Such a request still gets exactly one answer, with the name as asked and
    // the flag false.
    const Case cases[] = {
        {"an answer of two", {"a", "b"}, {"a", "b"}, {true, false}},
        {"a name holding ';' is refused unsent", {"a;b"}, {"a;b"}, {false}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<Names, Flags>> answers;
        // The address of the list serves as the listener's owner, by which it is removed again
        // below.
        bridge->OnRequestPermissionsResultEvent().AddListener(
            [&](const Names& n, const Flags& g) { answers.emplace_back(n, g); }, &answers);
        bridge->RequestPermissions(c.asked);
        engine.RunFrames(2);
        ASSERT_EQ(answers.size(), 1u) << c.what;
        EXPECT_EQ(answers[0].first, c.names) << c.what;
        EXPECT_EQ(answers[0].second, c.granted) << c.what;
        // The event outlives this loop pass but the list does not, so the listener has to go
        // before the next case starts.
        bridge->OnRequestPermissionsResultEvent().RemoveListeners(&answers);
    }

    // Gone before its answer: the kit finds no bridge and the late answer reaches nobody.
    side.SetPermissionAnswersHeld(true);
    bridge->RequestPermissions({"a"});
    // The answer is still held back, so the wrapper is destroyed with its request open. From here
    // the bridge pointer must not be used.
    wrapper.reset();
    EXPECT_EQ(kit::IAndroidPermissionsBridge::Instance(), nullptr);
    side.ReleasePermissionAnswers();
    engine.RunFrames(2);
}

}  // namespace
}  // namespace publishing
