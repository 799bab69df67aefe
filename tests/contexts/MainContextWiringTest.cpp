// The online and economy services as the main context wires them: the start waiting on the model
// sync, the store, and the ticker's clock.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "BootedGame.h"
#include "app/Game.h"
#include "data/db/IGameDB.h"
#include "data/models/SyncSignals.h"
#include "economy/energy/EnergySystemService.h"
#include "economy/events/EventSystemService.h"
#include "economy/rewards/RewardButtonView.h"
#include "economy/rewards/RewardService.h"
#include "economy/store/IStoreManager.h"
#include "economy/store/StoreManager.h"
#include "engine/SceneObject.h"
#include "engine/test/ConsoleCapture.h"
#include "foundation/log/CoreLogger.h"
#include "foundation/test/LogCapture.h"
#include "kernel/interfaces/IAnalyticsService.h"
#include "kernel/interfaces/IEventRequests.h"
#include "kernel/interfaces/IFriendRequests.h"
#include "kernel/interfaces/IGameClock.h"
#include "kernel/interfaces/ILocationManager.h"
#include "kernel/interfaces/IRemoteImages.h"
#include "kernel/ticker/TickerService.h"
#include "online/analytics/ZarnAnalyticsProvider.h"
#include "online/images/RemoteImageService.h"
#include "online/network/NetworkCheck.h"
#include "online/requests/RequestStateModel.h"
#include "online/social/SocialServiceEvents.h"
#include "online/social/SocialStateModel.h"
#include "online/social/SocialSync.h"
#include "online/sync/ISyncService.h"
#include "online/sync/ModelSyncService.h"
#include "online/sync/ServerTime.h"
#include "publishing/analytics/AnalyticsService.h"
#include "publishing/locations/YOxaLocationManagerProvider.h"
#include "support/StandInGameServer.h"

namespace contextstest {
namespace {

// Points the network check's probe at a loopback port, and back at the built-in address after.
struct LoopbackPing : online::NetworkCheck {
    // The constructor and destructor form a pair, so the built-in address comes back even when a
    // failed ASSERT leaves the test early.
    explicit LoopbackPing(const std::string& url) { SetNetworkCheckUrl(url); }
    ~LoopbackPing() { SetNetworkCheckUrl(kDefaultNetworkCheckUrl); }
};

// The fixture does not boot the game by itself. Several tests first change the content on disk or
// the packed database, and such changes must be in place before the start, so each test boots when
// it is ready.
class MainContextWiring : public ::testing::Test {
protected:
    // The index of the first console line containing fragment; -1 when there is none.
    int LineOf(const std::string& fragment) const {
        // Entries are searched in the order they were written, so two results can be compared to
        // tell which line came first. A caller has to rule out -1 before doing so, because -1 is
        // smaller than any real index.
        const auto& entries = console.Entries();
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].text.find(fragment) != std::string::npos) return static_cast<int>(i);
        }
        return -1;
    }

    // The captures are declared before game, so they exist before it and outlive it.
    foundation::test::LoggerSandbox sandbox;
    eng::test::ConsoleCapture console;
    foundation::test::LogCapture log;
    BootedGame game;
};

TEST_F(MainContextWiring, WithContinuousSyncAndNoServerInitDoneFollowsTheConnectTimeOut) {
    // Nothing accepts connections on this port, so requests to it fail at once on the local
    // machine and no real server is contacted. The address ends in a slash, so ping can be
    // appended directly.
    const std::string refused =
        "http://127.0.0.1:" + std::to_string(testsupport::StandInGameServer::RefusedPort()) + "/";
    // Set before the engine is created, so that the first probe already goes to the loopback
    // address, and kept until the end of the test.
    LoopbackPing ping(refused + "ping");
    game.Write("Resources/Framework/Config/connection.json",
               R"({"server": ")" + refused +
                   R"(", "syncType": "Continuous", "syncLoopLength": 2, "syncEnabled": true})");
    // The handshake would wait on its dialog for this server; this test is about the sync.
    const auto templatePath =
        game.content.Path() / "Resources/Framework/Morvask_Application.tmpl.json";
    auto kernelTemplate = nlohmann::json::parse(std::ifstream(templatePath));
    auto& children = kernelTemplate["children"];
    for (auto it = children.begin(); it != children.end();) {
        // Erasing from the array invalidates the iterator, so the loop continues from the one
        // erase returns. The loop header has no increment, since that would skip the element after
        // an erased one.
        it = (*it)["name"] == "GameConnector" ? children.erase(it) : std::next(it);
    }
    // The children above were a reference into kernelTemplate, so the dump already lacks the
    // removed entry.
    game.Write("Resources/Framework/Morvask_Application.tmpl.json", kernelTemplate.dump());

    // This test starts the game by hand, because it has to look at the moment when the main
    // context exists but its services are not done. The statics are reset before the new engine is
    // made, so the flags read below belong to this start.
    kernel::GameApplication::ResetStatics();
    game.engine = std::make_unique<eng::test::TestEngine>(e2e::BootOptions(game.content.Path()));
    app::StartGame();
    // Stops as soon as the main context exists, which is earlier than the end of the start; the
    // second argument bounds the wait.
    ASSERT_TRUE(game.engine->RunUntil(
        [] { return BootedGame::Root() && BootedGame::Root()->MainContext(); }, 120));
    EXPECT_FALSE(kernel::GameApplication::Instance()->ContextServicesInitDone())
        << "the start waits for the sync";

    // A further second passes without the start finishing, so it is really held back and not just
    // a frame late.
    game.engine->RunSeconds(1);
    EXPECT_FALSE(kernel::GameApplication::Instance()->ContextServicesInitDone());
    ASSERT_TRUE(game.engine->RunUntil(
        [] { return kernel::GameApplication::Instance()->ContextServicesInitDone(); }, 300));
    const int timeOut = LineOf("ModelSync - Timing out...");
    // Needed before the comparison below: if the time-out line were missing, timeOut would be -1
    // and any init line would count as later.
    ASSERT_GE(timeOut, 0);
    // Also fails when the init line is missing, since -1 is never greater than a valid index.
    EXPECT_GT(LineOf("InitCommand: ZARN Initialisation is done"), timeOut);
    auto* sync = BootedGame::Main().GetInstance<online::ModelSyncService>();
    EXPECT_TRUE(sync->IsTimeOut());
    // Casts to the interface first, so that both sides are pointers to the same type and compare
    // as one object.
    EXPECT_EQ(static_cast<online::ISyncService*>(sync),
              BootedGame::Game().GetInstance<online::ISyncService>());
}

TEST_F(MainContextWiring, TheStoreResolvesInBothContextsAndSells) {
    // Written before Boot so that the currency model loads with 10 soft from the start.
    game.PackedSql(
        R"(UPDATE state SET state_data = '{"currencies":[{"type":0,"key":"soft","value":10}]}')"
        " WHERE state_id = 'currencyState'");
    game.Boot();
    auto* store = BootedGame::Main().GetInstance<economy::IStoreManager>();
    ASSERT_NE(store, nullptr);
    // One context is asked for the interface and the other for the class, so equality shows that
    // both keys lead to one store.
    EXPECT_EQ(store, static_cast<economy::IStoreManager*>(
                         BootedGame::Game().GetInstance<economy::StoreManager>()));

    // Starts as Error, so Success can only come from the callback. No frame runs between the
    // purchase and the check, so the promise has to settle within the call.
    auto code = economy::BuyItemResultCode::Error;
    store->BuyItem("ribbon_pink", economy::CurrencyType::AutoDetect)
        .Then([&](const economy::BuyItemResult& result) { code = result.resultCode; });
    EXPECT_EQ(code, economy::BuyItemResultCode::Success);
    // The balance starts at 10 and must end at 7, so the ribbon costs 3, and AutoDetect has to
    // find the currency by itself.
    EXPECT_EQ(
        BootedGame::Main().GetInstance<economy::CurrencyStateModel>()->GetCurrencyAmount("soft"),
        7);
    EXPECT_EQ(
        BootedGame::Main().GetInstance<economy::InventoryStateModel>()->GetQuantity("ribbon_pink"),
        1);
}

TEST_F(MainContextWiring, TheSocialSyncAndStateAreOneInstanceAcrossBothContexts) {
    game.Boot();
    auto* sync = BootedGame::Main().GetInstance<online::SocialSync>();
    ASSERT_NE(sync, nullptr);
    // Asks the contexts for the class and for the interface in turn, and expects the same object
    // behind both.
    EXPECT_EQ(static_cast<online::ISocialSync*>(sync),
              BootedGame::Game().GetInstance<online::ISocialSync>());
    EXPECT_EQ(BootedGame::Main().GetInstance<online::SocialStateModel>(),
              BootedGame::Game().GetInstance<online::SocialStateModel>());
    EXPECT_NE(BootedGame::Main().GetInstance<online::SocialServiceEvents>(), nullptr);
}

TEST_F(MainContextWiring, TheTickerReadsTheGameClock) {
    game.Boot();
    auto* ticker = BootedGame::Main().GetInstance<kernel::TickerService>();
    auto* clock = BootedGame::Main().GetInstance<kernel::ITickerClock>();
    ASSERT_NE(ticker->clock, nullptr);
    // It is not enough that the ticker has a clock; it must be the instance the binder hands out,
    // or the changes made below would not reach it.
    EXPECT_EQ(ticker->clock.get(), clock);
    auto* serverTime = BootedGame::Main().GetInstance<online::ServerTime>();
    EXPECT_EQ(static_cast<kernel::IGameClock*>(serverTime),
              BootedGame::Game().GetInstance<kernel::IGameClock>());

    // A server time years away from the device's: the ticker's clock follows the game clock.
    ASSERT_TRUE(serverTime->Set("2040-03-01T10:00:00Z"));
    // No frame runs between this reading and the one it is compared with, and the two are expected
    // to match exactly.
    const auto reading = clock->GetLocalTime();
    // The two time points may differ in clock and precision, so both are compared as time since
    // the epoch, in the duration type of the ticker.
    EXPECT_EQ(reading.time_since_epoch(),
              std::chrono::duration_cast<kernel::ITickerClock::TimePoint::duration>(
                  serverTime->GetLocalTime().time_since_epoch()));
    // A gap of more than 365 days cannot come from a time zone offset, so the reading must stem
    // from the server time and not from the device.
    EXPECT_GT(reading - std::chrono::system_clock::now(), std::chrono::hours(24 * 365));
}

TEST_F(MainContextWiring, TheRewardButtonAsksForTheServerTimeWhenTheGameComesBack) {
    game.Boot();
    // Logging is enabled and the threshold of this category lowered to 0 so that the message
    // reaches the capture; otherwise the count of 0 after the pause would prove nothing.
    foundation::CoreLogger::SetEnabled(true);
    foundation::CoreLogger::SetThreshold("RewardButtonView", 0);
    eng::SceneObject::Create("RewardButton")->AddComponent<economy::RewardButtonView>();
    // The view gets a frame to start before the pause, so that it is there to notice both changes.
    game.engine->RunFrames(1);
    game.engine->GetEngine().SetPaused(true);
    game.engine->RunFrames(1);
    // Going into the pause must not ask for the time; only the return does, and then exactly once.
    EXPECT_FALSE(log.Contains("Requesting refresh of server time"));
    game.engine->GetEngine().SetPaused(false);
    game.engine->RunFrames(1);
    EXPECT_EQ(log.Count("RewardButtonView - Requesting refresh of server time"), 1);
}

TEST_F(MainContextWiring, TheRewardTimerCountsToTheNextGiftOfTheShippedSchedule) {
    game.Boot();
    auto* ticker = BootedGame::Main().GetInstance<kernel::TickerService>();
    EXPECT_TRUE(ticker->RewardTimerExpired()) << "a new player may claim at once";
    // Two minutes counted since the server's time: a claim's stamp is the moment itself.
    ASSERT_TRUE(BootedGame::Main().GetInstance<online::ServerTime>()->Set("2040-03-01T10:00:00Z"));
    // Moves the clock away from the moment the server time was set, so that the claim below
    // happens 120 seconds after it.
    game.engine->RunSeconds(120);
    EXPECT_FALSE(
        BootedGame::Main().GetInstance<economy::RewardService>()->CollectReward("gifts").empty());
    // The gift repeats after 24 * 3600 = 86400 seconds. A claim stamped with its own moment leaves
    // between 86395 and 86400 seconds. Had it been stamped with the server time set earlier, 86400
    // - 120 = 86280 would remain, and the lower bound would fail.
    const float cooldown = ticker->RewardTimerCooldown();
    EXPECT_GT(cooldown, 86400 - 5);
    EXPECT_LE(cooldown, 86400);
    ticker->StartRewardTimer();
    // Starting the reward timer must register it under the fixed id, which is how other code can
    // ask for it.
    EXPECT_TRUE(ticker->IsTimerRunning(kernel::TickerService::RewardTimerID));
}

TEST_F(MainContextWiring, EnergyAndLiveEventsAreOneInstanceAndTheTickerReadsEventEnds) {
    game.Boot();
    auto& main = BootedGame::Main();
    auto* events = main.GetInstance<economy::EventSystemService>();
    EXPECT_EQ(events, BootedGame::Game().GetInstance<economy::EventSystemService>());
    auto* energy = main.GetInstance<economy::EnergySystemService>();
    EXPECT_EQ(energy, BootedGame::Game().GetInstance<economy::EnergySystemService>());
    EXPECT_NE(main.GetInstance<kernel::IEventRequests>(), nullptr);
    EXPECT_EQ(energy->EnergyAmount(), 5) << "a first use fills to the shipped maximum";
    // The empty table is checked first, so the event found later can only be the one this test
    // saves.
    EXPECT_FALSE(events->HaveAvailableEvents()) << "the shipped event table is empty";

    // An event arrives by sync; the service and the ticker both see it.
    auto* clock = main.GetInstance<kernel::IGameClock>();
    const auto now = clock->GetLocalTime();
    // The event runs from one hour ago to two hours ahead of the game clock, so it is open now
    // whatever the device time is. Its times are written by the same clock that later reads them.
    ASSERT_TRUE(main.GetInstance<data::IGameDB>()->SaveConfig(
        "event_config", "spring_cup",
        R"({"id":"spring_cup","startTime":")" + clock->ToTimeText(now - std::chrono::hours(1)) +
            R"(","endTime":")" + clock->ToTimeText(now + std::chrono::hours(2)) + R"("})"));
    // Dispatched after the save, because listeners react by looking at the stored configs and have
    // to find the new row there.
    main.GetInstance<data::SyncConfigsSignal>()->Dispatch({"event_config"});
    EXPECT_TRUE(events->HaveAvailableEvents());
    auto* ticker = main.GetInstance<kernel::TickerService>();
    // The event ends 2 * 3600 = 7200 seconds after the time read above, so between 7195 and 7200
    // must be left. The five seconds allow for time passing during the test.
    const float left = ticker->EventTimerCooldown("spring_cup");
    EXPECT_GT(left, 2 * 3600 - 5);
    EXPECT_LE(left, 2 * 3600);
}

TEST_F(MainContextWiring, TheLiveEventsReachTheOnlinePicturesAndRequests) {
    game.Boot();
    // The game context is asked for the kernel interface and the main context for the online
    // class, so equality proves that the interface is bound to that one instance.
    EXPECT_EQ(BootedGame::Game().GetInstance<kernel::IRemoteImages>(),
              static_cast<kernel::IRemoteImages*>(
                  BootedGame::Main().GetInstance<online::RemoteImageService>()));
    EXPECT_EQ(BootedGame::Game().GetInstance<kernel::IFriendRequests>(),
              static_cast<kernel::IFriendRequests*>(
                  BootedGame::Main().GetInstance<online::RequestStateModel>()));
    // Only the presence of the signal is checked here; nothing is dispatched through it.
    EXPECT_NE(BootedGame::Game().GetInstance<kernel::RequestReceivedSignal>(), nullptr);
}

}  // namespace
}  // namespace contextstest

namespace contextstest {
namespace {

TEST_F(MainContextWiring, ThePublishingProvidersComeFromTheBindingsRowInBothContexts) {
    game.Boot();
    auto* analytics = BootedGame::Main().GetInstance<kernel::IAnalyticsService>();
    // The cast of a null pointer is null, so this one check covers both a missing binding and a
    // provider of another class.
    EXPECT_NE(dynamic_cast<publishing::AnalyticsService*>(analytics), nullptr);
    EXPECT_EQ(analytics, BootedGame::Game().GetInstance<kernel::IAnalyticsService>());
    EXPECT_NE(dynamic_cast<online::ZarnAnalyticsProvider*>(
                  BootedGame::Main().GetInstance<kernel::IZarnAnalyticsProvider>()),
              nullptr);
    auto* locations = BootedGame::Main().GetInstance<kernel::ILocationManager>();
    ASSERT_NE(dynamic_cast<publishing::YOxaLocationManagerProvider*>(locations), nullptr);
    EXPECT_EQ(locations, BootedGame::Game().GetInstance<kernel::ILocationManager>());
    const auto first = locations->Get(kernel::ApplicationLocation::SceneTransitions);
    const auto second = locations->Get(kernel::ApplicationLocation::SceneTransitions);
    // The provider is shared, but each Get hands out a handle of its own, even for the same
    // location.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Location(), kernel::ApplicationLocation::SceneTransitions);
    // Off the device nothing is ready: a handle fails at once and closes.
    int closes = 0;
    // The listener has to be added before Open, because the handle closes during that call and a
    // later listener would miss it.
    first->Closed()->AddListener([&](const kernel::LocationResult&) { ++closes; });
    first->Open(0);
    // No frame has run since Open, so the close is immediate, and it must be reported once only.
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace contextstest
