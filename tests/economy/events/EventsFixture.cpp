/*
 * Prepares the live-event tests: the constructor binds the event system and puts fakes in place of
 * its online services, and two helpers write event and registration rows. Tests steer the code
 * through the shared fakes and the clock, then read what the fakes and the two signal listeners
 * wrote down. Rows should be added before the models that read them are loaded.
 */
#include "economy/events/EventsFixture.h"

namespace economytest {

Events::Events() {
    auto& in = Injection();
    economy::BindEventSystem(in);
    in.Bind<kernel::RequestReceivedSignal>().ToSingleton().CrossContext();  // the online layer's
    in.Bind<kernel::IGameClock>().ToValue(clock).CrossContext();
    in.Bind<kernel::IEventRequests>().ToValue(requests).CrossContext();
    in.Bind<kernel::IServerErrorHandler>().ToValue(errors).CrossContext();
    // One FakePlayer stands behind four interfaces. The casts give each binding its own interface
    // type while all four share the object, so a change to player->online or player->requests is
    // seen at once.
    in.Bind<kernel::IPlayerIdSource>()
        .ToValue(std::shared_ptr<kernel::IPlayerIdSource>(player))
        .CrossContext();
    in.Bind<kernel::INetworkStatus>()
        .ToValue(std::shared_ptr<kernel::INetworkStatus>(player))
        .CrossContext();
    in.Bind<kernel::IPlayerNameStore>()
        .ToValue(std::shared_ptr<kernel::IPlayerNameStore>(player))
        .CrossContext();
    in.Bind<kernel::IFriendRequests>()
        .ToValue(std::shared_ptr<kernel::IFriendRequests>(player))
        .CrossContext();
    in.Bind<kernel::IRemoteImages>().ToValue(images).CrossContext();
    // Bound as a plain pointer to a member, so the routines live only as long as the fixture.
    in.Bind<kernel::IRoutineFactory>().ToValue(&routines).CrossContext();
    At("09:00");
    in.GetInstance<economy::EventEndedSignal>()->AddListener(
        [this](const std::string& id) { ended.push_back(id); }, this);
    in.GetInstance<economy::EventConcludedSignal>()->AddListener(
        [this](const std::string& id) { concluded.push_back(id); }, this);
}

// Times are given as hours and minutes: "08:00" becomes 08:00:00 UTC on the fixture's fixed day.
// The comma before `more` is added here, so pass bare JSON members.
void Events::AddEvent(const std::string& id, const std::string& start, const std::string& end,
                      const std::string& more) {
    AddConfig("event_config", id,
              R"({"id":")" + id + R"(","startTime":"2024-03-10T)" + start +
                  R"(:00Z","endTime":"2024-03-10T)" + end + R"(:00Z")" +
                  (more.empty() ? "" : "," + more) + "}");
}

// The id goes into the JSON and the SQL text unescaped, so use plain ids without quotes.
void Events::AddRegistration(const std::string& id, int score, bool concluded, int bucket) {
    const std::string json = R"({"id":")" + id + R"(","score":)" + std::to_string(score) +
                             R"(,"progressionIndex":0,"playerName":"Ann","bucket":)" +
                             std::to_string(bucket) + R"(,"isConcluded":)" +
                             (concluded ? "true" : "false") + "}";
    Sql("INSERT INTO event_state VALUES ('" + id + "', '" + json + "', 0)");
}

}  // namespace economytest
