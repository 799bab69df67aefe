// The live events end to end against the stand-in game server: the economy's event service over
// the online event requests, a real database and the game clock.
#include <gtest/gtest.h>

#include <optional>

#include "data/models/RegisterModels.h"
#include "economy/RegisterEconomy.h"
#include "economy/bindings/EconomyBindings.h"
#include "economy/events/EventSystemService.h"
#include "kernel/interfaces/IFriendRequests.h"
#include "kernel/interfaces/IRemoteImages.h"
#include "kernel/tasks/RoutineFactory.h"
#include "meta/TypeBuilder.h"
#include "online/connection/PlayerInfoService.h"
#include "online/requests/EventRequests.h"
#include "online/sync/SyncFixture.h"
#include "platform/ioc/Context.h"
#include "presentation/RegisterPresentation.h"

namespace onlinetest {
namespace {

using namespace std::chrono_literals;

// Reports a connection at all times and shows no popups, so the event requests under test are not
// held back for want of a network.
struct UpNetwork : kernel::INetworkStatus {
    bool HasInternetConnection() override { return true; }
    void ShowNoConnectionPopup() override {}
    void ShowNoSocialServicePopup() override {}
};

// Builds a full injection context around the fixture's database, clock and sync. The event service
// and its requests are the real ones, and only the server, the network status and the remote
// images are replaced.
class EventsEndToEnd : public SyncFixture {
protected:
    EventsEndToEnd() {
        // The types are registered before the context is created from the registry, and the
        // Implements entries tie the online classes to the interfaces they are bound to below.
        data::RegisterModels(registry);
        presentation::RegisterPresentation(registry);
        economy::RegisterEconomy(registry);
        registry.Type<online::EventRequests>().Implements<kernel::IEventRequests>();
        registry.Type<online::PlayerInfoService>().Implements<kernel::IPlayerIdSource>();
        // The event runs from one hour before to one hour after the fixture clock's present time,
        // so it is open during the test whatever that time is.
        const auto now = clock->GetLocalTime();
        EXPECT_TRUE(db->SaveConfig("event_config", "spring_cup",
                                   R"({"id":"spring_cup","startTime":")" +
                                       clock->ToTimeText(now - 1h) + R"(","endTime":")" +
                                       clock->ToTimeText(now + 1h) + R"("})"));
        context.emplace(registry);
        auto& in = context->Injection();
        // A plain pointer: the context does not own the database, which belongs to the base
        // fixture.
        in.Bind<data::IGameDB>().ToValue(db.get()).CrossContext();
        in.Bind<data::SyncConfigsSignal>().ToValue(sync.syncConfigsSignal).CrossContext();
        in.Bind<data::SyncStatesSignal>().ToValue(sync.syncStatesSignal).CrossContext();
        in.Bind<data::SyncSharedStateSignal>().ToValue(sync.syncSharedStateSignal).CrossContext();
        in.Bind<kernel::IGameClock>()
            .ToValue(std::shared_ptr<kernel::IGameClock>(clock))
            .CrossContext();
        in.Bind<kernel::IServerErrorHandler>().ToValue(&sync).CrossContext();
        in.Bind<kernel::IPlayerIdSource>()
            .To<online::PlayerInfoService>()
            .ToSingleton()
            .CrossContext();
        in.Bind<kernel::INetworkStatus>().ToValue(std::make_shared<UpNetwork>()).CrossContext();
        in.Bind<kernel::IRemoteImages>()
            .ToValue(std::make_shared<kernel::NullRemoteImages>())
            .CrossContext();
        in.Bind<kernel::IRoutineFactory>()
            .ToValue(static_cast<kernel::IRoutineFactory*>(&kernel::RoutineFactory::Instance()))
            .CrossContext();
        in.Bind<kernel::IEventRequests>().To<online::EventRequests>().ToSingleton().CrossContext();
        economy::BindEventSystem(in);
        in.Bind<kernel::RequestReceivedSignal>().ToSingleton().CrossContext();
    }
    // The context is dropped first, while the registry and the base fixture's database and sync,
    // which it only points to, still exist.
    ~EventsEndToEnd() override { context.reset(); }

    economy::EventSystemService& Service() {
        return *context->Injection().GetInstance<economy::EventSystemService>();
    }
    // Runs frames until the promise is no longer pending. A rejected promise settles as well, so a
    // test that needs success must also check IsResolved.
    template <class T>
    bool Settle(ioc::Promise<T>& promise) {
        return RunUntil([&] { return !promise.IsPending(); });
    }

    meta::Registry registry;
    std::optional<ioc::Context> context;
};

TEST_F(EventsEndToEnd, ARegistrationIsStoredShownAndItsBetterScoreGoesUp) {
    // Before the registration the event is merely on offer. The same call gives showCurrent once
    // the registration is stored.
    EXPECT_EQ(Service().CheckEventState(), economy::EventDispatch::showAvailable);
    auto registration = Service().RegisterToEvent("spring_cup");
    ASSERT_TRUE(Settle(registration));
    ASSERT_TRUE(registration.IsResolved());
    EXPECT_EQ(Count("POST", "/events/spring_cup/players/0"), 1);
    EXPECT_EQ(SharedSync("event_state", "spring_cup"), 0);  // as the server sent it
    EXPECT_EQ(Service().CheckEventState(), economy::EventDispatch::showCurrent);
    // The bucket comes with the registration and is part of the leaderboard paths in the next
    // test.
    EXPECT_EQ(Service().GetCurrentEvents().front().bucket, 1);
    // The new score only marks the stored row as changed, from 0 to 1. No upload is awaited here.
    Service().UpdateEventScore("spring_cup", 50);
    EXPECT_EQ(SharedSync("event_state", "spring_cup"), 1);  // Outdated: goes with the next upload
}

TEST_F(EventsEndToEnd, OverlappingRequestsKeepTheirOwnAnswers) {
    auto registration = Service().RegisterToEvent("spring_cup");
    ASSERT_TRUE(Settle(registration));
    // Stored before the leaderboards are asked for, because the request for the neighbours carries
    // this score in its query.
    Service().UpdateEventScore("spring_cup", 50);
    // The two answers give the rank in different places: here it is 4 in the entry of player 0, in
    // the neighbours' answer it is 9 beside an empty list. Different numbers make a swapped answer
    // visible.
    server.Script("GET", "/events/spring_cup/bucket/1/leaderboard/top",
                  testsupport::Answer(200, R"({"topLeaderboard":[{"playerId":0,"score":50,)"
                                           R"("rank":4,"playerName":"Ann"}]})"));
    server.Script("GET", "/events/spring_cup/bucket/1/leaderboard/neighbors",
                  testsupport::Answer(200, R"({"neighborsLeaderboard":[],"rank":9})"));
    // The server now holds its answers, so the second request starts while the first is still
    // open.
    server.SetMode(testsupport::StandInGameServer::Mode::Hang);
    auto top = Service().GetTopLeaderboard("spring_cup");
    auto neighbours = Service().GetRankAndNeighbours("spring_cup");
    // The registration was the first request, so three of them mean that both leaderboard requests
    // are waiting at the server.
    ASSERT_TRUE(RunUntil([&] { return server.RequestCount() >= 3; }));
    server.Release();
    ASSERT_TRUE(Settle(top));
    ASSERT_TRUE(Settle(neighbours));
    int topRank = 0, neighboursRank = 0;
    // Both promises have settled by now, and the ranks are compared right after, so the callbacks
    // have to run within Then itself. A rank of 0 would mean that one did not.
    top.Then([&](const economy::EventLeaderboardData& data) { topRank = data.rank; });
    neighbours.Then([&](const economy::EventLeaderboardData& data) { neighboursRank = data.rank; });
    EXPECT_EQ(topRank, 4);
    EXPECT_EQ(neighboursRank, 9);
    // The neighbours carry the stored best score.
    for (const auto& request : server.Requests()) {
        // Looked up by path, because the order in which the two requests arrived does not matter
        // here.
        if (request.path.ends_with("/neighbors")) {
            EXPECT_EQ(request.query, "score=50");
        }
    }
}

}  // namespace
}  // namespace onlinetest
