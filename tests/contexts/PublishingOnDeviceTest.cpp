// The game booted as an Android device against the stand-in native side: the loading-time event
// after consent, an interstitial location shown and closed, and a permission request.
#include <gtest/gtest.h>

#include <optional>

#include "BootedGame.h"
#include "engine/test/ConsoleCapture.h"
#include "kernel/interfaces/ILocationManager.h"
#include "kernel/signals/KernelSignals.h"
#include "platform/native/AnalyticsTargets.h"
#include "platform/native/NativeRuntime.h"
#include "platform/native/StandInNativeSide.h"
#include "publishing/permissions/YOxaAndroidPermissionsWrapper.h"

namespace contextstest {
namespace {

TEST(PublishingOnDevice, LoadingTimeGoesToDeltaDnaAndALocationAndAPermissionRequestGoRound) {
    eng::test::ConsoleCapture console;
    BootedGame game;
    game.platform = "Android";
    game.Boot();
    native::StandInNativeSide& side = native::Runtime::Current().StandIn();
    // The first game scene has loaded: its loading time goes out once consent is done.
    BootedGame::Main().GetInstance<kernel::FirstSceneLoadedSignal>()->Dispatch("Title");
    game.engine->RunFrames(5);

    const native::StandInNativeSide::Call* loading = nullptr;
    for (const auto& call : side.Calls()) {
        if (call.method == "logEvent" &&
            native::ValueAs<std::string>(call.args.at(1)) == "loadingTime")
            loading = &call;
    }
    ASSERT_NE(loading, nullptr);
    // The framework's DeltaDNA mask, unchanged (the native side reads 4 as its Firebase).
    EXPECT_EQ(native::ValueAs<int64_t>(loading->args.at(0)),
              native::AnalyticsTargets::ANALYTICS_TARGET_DELTA_DNA);

    auto* locations = BootedGame::Main().GetInstance<kernel::ILocationManager>();
    std::vector<kernel::LocationResult> closed;
    locations->locationClosedSignal()->AddListener(
        [&](const kernel::LocationResult& r) { closed.push_back(r); });
    (void)locations->IsReady(kernel::ApplicationLocation::SceneTransitions);
    side.SetReady(native::AdSource::Interstitial, true);
    game.engine->RunFrames(2);
    std::optional<kernel::LocationResult> shown;
    locations->Show(kernel::ApplicationLocation::SceneTransitions)
        .Then([&](const kernel::LocationResult& r) { shown = r; });
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->success);
    EXPECT_EQ(side.CallCount("show"), 1);
    game.engine->RunFrames(2);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].location, kernel::ApplicationLocation::SceneTransitions);

    side.SetGrantedPermissions({"a"});
    publishing::YOxaAndroidPermissionsWrapper permissions;
    std::string answer;
    permissions.RequestPermissions({"a", "b"})
        .Then([&](const publishing::PermissionRequestResult& r) { answer = r.ToString(); });
    game.engine->RunFrames(2);
    EXPECT_EQ(answer, "[(a, true), (b, false)]");
}

}  // namespace
}  // namespace contextstest
