// Live events on a fixed clock: the running event and its end, the registration, the ended
// registrations and the screen state; the three requests through a fake server, whose answers
// are checked before anything is stored.
#include <gtest/gtest.h>

#include "economy/events/EventsFixture.h"
#include "engine/Random.h"

namespace economytest {
namespace {

using economy::EventDispatch;
using Request = kernel::IEventRequests::Request;

// An event is available from just after its start up to and including its end, here after 10:00
// through 12:00. B is stored before A, so the right answers cannot come from the order of the
// rows.
TEST_F(Events, TheRunningEventEndsOnceAndTheNextOneFollows) {
    AddEvent("B", "13:00", "15:00");
    AddEvent("A", "10:00", "12:00");
    EXPECT_EQ(Ids(Service().GetAvailableEvents()), "");  // 09:00: nothing started yet
    At("10:00");
    EXPECT_EQ(Ids(Service().GetAvailableEvents()), "");  // a start equal to now is not before it
    At("11:00");
    EXPECT_EQ(Ids(Service().GetAvailableEvents()), "A");
    At("12:00");
    EXPECT_EQ(Ids(Service().GetAvailableEvents()), "A");  // an end equal to now is not past
    EXPECT_TRUE(ended.empty());
    At("12:30");
    EXPECT_EQ(Ids(Service().GetAvailableEvents()), "");
    // The end is noticed while the available events are being asked for. The second call shows
    // that asking again does not announce the same end twice.
    EXPECT_EQ(Ids(Service().GetAvailableEvents()), "");
    EXPECT_EQ(ended, std::vector<std::string>{"A"});
    EXPECT_TRUE(console.Contains("EventSystemService: Event ended : A"));
    At("13:30");
    EXPECT_EQ(Ids(Service().GetAvailableEvents()), "B");
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(Events, WithoutEventsNothingIsAvailableCurrentOrEnded) {
    // An hour at which the other tests have an event running, so the empty answers come from the
    // missing rows and not from the time.
    At("11:00");
    EXPECT_FALSE(Service().HaveAvailableEvents());
    EXPECT_FALSE(Service().HaveCurrentEvents());
    EXPECT_TRUE(Service().GetEndedEvents().empty());
    EXPECT_EQ(Service().CheckEventState(), EventDispatch::noEvents);
}

TEST_F(Events, RowsThatCannotBeUsedAreLeftOutAtLoad) {
    struct Case {
        const char* id;
        const char* start;
        const char* end;
        const char* problem;  // nullptr: the row loads
    };
    // The first row shows that an underscore, a digit and a hyphen are accepted in an id. The
    // start must lie strictly before the end, so an event from 12:00 to 12:00 is refused just like
    // one that runs backwards.
    const Case cases[] = {
        {"spring_cup-2", "10:00", "12:00", nullptr},
        {"../admin", "10:00", "12:00", "the id must be letters"},
        {"two words", "10:00", "12:00", "the id must be letters"},
        {"noon", "12:00", "12:00", "it does not start before it ends"},
        {"backwards", "12:00", "10:00", "it does not start before it ends"},
    };
    // Good and bad rows go in together before the model is asked for any of them, so a refused row
    // must not take the usable one with it.
    for (const Case& c : cases) AddEvent(c.id, c.start, c.end);
    // Kept out of the table because its times are words, and its complaint is about the time text,
    // not about the id or the order.
    AddConfig("event_config", "nodate", R"({"id":"nodate","startTime":"soon","endTime":"later"})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Config().EventExists(c.id), c.problem == nullptr);
        if (c.problem) {
            EXPECT_TRUE(console.Contains(std::string("leaving out row '") + c.id + "'"));
            EXPECT_TRUE(console.Contains(c.problem));
        }
    }
    EXPECT_FALSE(Config().EventExists("nodate"));
    EXPECT_TRUE(console.Contains("startTime \"soon\" is no time"));
}

TEST_F(Events, AConfigSyncOfTheEventsRebuildsTheNextEvents) {
    At("11:00");
    // This first question settles the next events while there are none, so the row added
    // afterwards stays unseen until a sync names its table.
    EXPECT_FALSE(Service().HaveAvailableEvents());
    AddEvent("A", "10:00", "12:00");
    // A sync that names only another table must leave the events as they are.
    Dispatch<data::SyncConfigsSignal>({"item_config"});
    EXPECT_FALSE(Service().HaveAvailableEvents());
    Dispatch<data::SyncConfigsSignal>({"event_config"});
    EXPECT_EQ(Ids(Service().GetAvailableEvents()), "A");
}

TEST_F(Events, TheScreenStateFollowsTheNetworkTheRegistrationAndTheEvent) {
    struct Case {
        const char* what;
        bool online;
        bool running;
        int registration;  // 0 none, 1 open, 2 concluded
        EventDispatch state;
    };
    // The checks have an order. Being offline wins even with a registration for a running event.
    // An open registration counts only while the event runs, and a concluded one counts as none,
    // so the running event is offered as available.
    const Case cases[] = {
        {"offline", false, true, 1, EventDispatch::noInternet},
        {"registered for the running event", true, true, 1, EventDispatch::showCurrent},
        {"registered but concluded", true, true, 2, EventDispatch::showAvailable},
        {"running, not registered", true, true, 0, EventDispatch::showAvailable},
        {"nothing running", true, false, 1, EventDispatch::noEvents},
    };
    AddEvent("A", "10:00", "12:00");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts without registrations, so one left by the row before cannot decide the
        // state.
        Sql("DELETE FROM event_state");
        if (c.registration > 0) AddRegistration("A", 0, c.registration == 2);
        // The rows were changed directly in the database; the signal makes the state take them up.
        Dispatch<data::SyncSharedStateSignal>({"event_state"});
        player->online = c.online;
        // 09:00 lies before the event's start, which is how a row gets nothing running although
        // the event is configured.
        At(c.running ? "11:00" : "09:00");
        EXPECT_EQ(Service().CheckEventState(), c.state);
    }
}

TEST_F(Events, EndedRegistrationsCountOnlyWhileTheirEventIsConfiguredAndOpen) {
    AddEvent("A", "08:00", "09:00");
    AddEvent("B", "08:00", "10:00");
    // At 11:00 both A, over at 09:00, and B, over at 10:00, qualify. "removed" has no event row
    // and "closed" is already concluded, so neither may appear in the answer.
    AddRegistration("A");
    AddRegistration("B");
    AddRegistration("removed");
    AddRegistration("closed", 0, true);
    At("11:00");
    EXPECT_EQ(Ids(Service().GetEndedEvents()), "A B");
    State().SetConcluded("A");
    EXPECT_EQ(concluded, std::vector<std::string>{"A"});
    EXPECT_EQ(Ids(Service().GetEndedEvents()), "B");
    // Concluding twice, or concluding an unknown id, writes a line and sends no signal, so the
    // list of concluded events still holds A once.
    State().SetConcluded("A");
    State().SetConcluded("nobody");
    EXPECT_TRUE(console.Contains("Event is already concluded : A"));
    EXPECT_TRUE(console.Contains("Cannot find an event with the specified id : nobody"));
    EXPECT_EQ(concluded.size(), 1u);
}

TEST_F(Events, TheTimeLeftReadsInDaysFromADayOnAndIsEmptyAfterTheEnd) {
    AddConfig(
        "event_config", "long",
        R"({"id":"long","startTime":"2024-03-10T08:00:00Z","endTime":"2024-03-11T16:00:00Z"})");
    struct Case {
        const char* what;
        const char* now;  // on 2024-03-10
        const char* text;
    };
    // The event ends at 16:00 on the next day. Days are whole: 30 hours read as 1 and the other 6
    // hours are not shown. The day form starts at exactly 24 hours, and one second less switches
    // to hours, minutes and seconds.
    const Case cases[] = {
        {"30 hours", "10:00", "1 days"},
        {"exactly 24 hours", "16:00", "1 days"},
        {"23:59:59", "16:00:01", "23h 59m 59s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // ParseTime needs all six numbers. "10:00" has five characters and gets its seconds added,
        // "16:00:01" only the closing letter; otherwise the result would be empty and must not be
        // dereferenced.
        clock->now = *clock->ParseTime(std::string("2024-03-10T") + c.now +
                                       (std::string(c.now).size() == 5 ? ":00Z" : "Z"));
        EXPECT_EQ(Service().TimeUntilEventEndsFormatted("long", "{0} days", "{0}h {1}m {2}s"),
                  c.text);
    }
    // One second past the end, the first moment at which nothing is left to show. An id without an
    // event gives the same empty text.
    clock->now = *clock->ParseTime("2024-03-11T16:00:01Z");
    EXPECT_EQ(Service().TimeUntilEventEndsFormatted("long", "{0} days", "{0}h {1}m {2}s"), "");
    EXPECT_EQ(Service().TimeUntilEventEndsFormatted("unknown", "{0}", "{0}"), "");
}

TEST_F(Events, ABetterScoreIsSavedForUploadAndAnythingElseChangesNothing) {
    // The empty level list is for the last check of this test.
    AddEvent("A", "10:00", "12:00", R"("levels":[])");
    AddRegistration("A", 150);
    // 120 is below the 150 held, so the score stays and the sync column stays 0: there is nothing
    // to upload.
    Service().UpdateEventScore("A", 120);
    EXPECT_EQ(State().GetEventScore("A"), 150);
    EXPECT_EQ(SqlText("SELECT event_state_sync FROM event_state"), "0");
    Service().UpdateEventScore("A", 180);
    EXPECT_EQ(State().GetEventScore("A"), 180);
    EXPECT_EQ(SqlText("SELECT event_state_sync FROM event_state"), "1");  // Outdated
    EXPECT_TRUE(console.Contains("Updated Event:A score:180"));
    // A score for an event without a registration is dropped with a line; it must not create a
    // registration.
    Service().UpdateEventScore("B", 500);
    EXPECT_FALSE(State().GetEvent("B"));
    EXPECT_TRUE(console.Contains("UpdateEventScore - the player is not registered for B"));
    // Picking from an empty list gives an empty id and a line in place of an index into nothing.
    EXPECT_EQ(Service().GetRandomLevelForEvent("A"), "");
    EXPECT_TRUE(console.Contains("GetRandomLevelForEvent - the event A has no levels"));
}

class EventRequests : public Events {
protected:
    // Puts event A in its running hours, so a stored registration shows up as the current event.
    void SetUp() override {
        AddEvent("A", "10:00", "12:00");
        At("11:00");
    }
    // The promise's outcome: "resolved", or "rejected: <message>", or "pending".
    template <class T>
    static std::string Outcome(ioc::Promise<T>& promise) {
        // Must be tested before Catch is attached: the handler refers to the local outcome, and on
        // a pending promise it could run after this function has returned. On a settled one it
        // runs at once, so the text is complete when returned.
        if (promise.IsPending()) return "pending";
        std::string outcome = "resolved";
        promise.Catch(
            [&](std::exception_ptr error) { outcome = "rejected: " + ioc::Describe(error); });
        return outcome;
    }
};

TEST_F(EventRequests, ARegistrationAnswerIsStoredOnlyWhenItIsOneForTheEvent) {
    struct Case {
        const char* what;
        int code;
        const char* answer;
        const char* outcome;  // the start of it
        bool stored;
        bool handedOn;  // to the synchronisation's error handling
    };
    // An answer that arrives but does not fit rejects the promise and goes no further; a failed
    // exchange is also handed to the error handling. The accepted row has to stay last, because
    // the rows before it expect an empty table and the checks after the loop read what it stored.
    const Case cases[] = {
        {"not JSON", 200, "{oops", "rejected: Malformed registration answer", false, false},
        {"an array", 200, R"([{"id":"A"}])", "rejected: Malformed registration answer", false,
         false},
        {"another event", 200, R"({"id":"B","bucket":1})", "rejected: Malformed", false, false},
        {"a score of the wrong type", 200, R"({"id":"A","score":"lots"})", "rejected: Malformed",
         false, false},
        {"a negative bucket", 200, R"({"id":"A","bucket":-1})", "rejected: Malformed", false,
         false},
        {"a failed exchange", 500, "server down", "rejected: server down", false, true},
        {"a registration", 200,
         R"({"id":"A","score":0,"progressionIndex":0,"playerName":"Ann","bucket":3,"isConcluded":false})",
         "resolved", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each row, so the count below concerns this exchange only.
        errors->handled.clear();
        auto promise = Service().RegisterToEvent("A");
        // One request in each pass, which holds only because answering takes the request off the
        // list.
        ASSERT_EQ(requests->sent.size(), 1u);
        EXPECT_EQ(requests->sent[0].request, Request::EventSystemRegistration);
        EXPECT_EQ(requests->sent[0].eventId, "A");
        // Nothing may be settled before the server has answered.
        EXPECT_EQ(Outcome(promise), "pending");
        requests->Answer(c.code, c.answer);
        // rfind from position 0 gives 0 exactly when the text starts with the expected words, so a
        // row need not spell out the whole message.
        EXPECT_EQ(Outcome(promise).rfind(c.outcome, 0), 0u) << Outcome(promise);
        EXPECT_EQ(SqlText("SELECT count(*) FROM event_state"), c.stored ? "1" : "0");
        EXPECT_EQ(errors->handled.size(), c.handedOn ? 1u : 0u);
    }
    // The bucket comes from the accepted answer, which shows that its content was stored and not
    // just a row for the event.
    EXPECT_EQ(State().GetPlayerBucket("A"), 3);
    EXPECT_EQ(Service().CheckEventState(), EventDispatch::showCurrent);
    EXPECT_EQ(errors->handled, std::vector<std::string>{});
}

TEST_F(EventRequests, LeaderboardsGiveThePlayersRankAndFailuresReject) {
    AddRegistration("A", 40, false, 2);
    const std::string top =
        R"({"topLeaderboard":[{"playerId":3,"score":90,"rank":1,"playerName":"Bo"},)"
        R"({"playerId":7,"score":40,"rank":2,"playerName":"Ann"}]})";
    struct Case {
        const char* what;
        bool topList;
        int code;
        std::string answer;
        const char* outcome;
        int rank;
        std::size_t rows;
        bool handedOn;
    };
    // For a top list the rank is looked up among its rows: player 7 stands there with rank 2, and
    // without such a row the rank is -1. The neighbours' answer carries the rank itself, so one
    // without it is malformed. The failed top list only rejects, while the failed neighbours
    // request also reaches the error handling.
    const Case cases[] = {
        {"top list with the player", true, 200, top, "resolved", 2, 2, false},
        {"top list without the player", true, 200,
         R"({"topLeaderboard":[{"playerId":3,"score":90,"rank":1,"playerName":"Bo"}]})", "resolved",
         -1, 1, false},
        {"a failed top list", true, 500, "busy", "rejected: busy", 0, 0, false},
        {"a top list that is no array", true, 200, R"({"topLeaderboard":{}})",
         "rejected: Malformed leaderboard answer", 0, 0, false},
        {"rows of the wrong shape", true, 200, R"({"topLeaderboard":[{"playerId":"x"}]})",
         "rejected: Malformed", 0, 0, false},
        {"neighbours", false, 200,
         R"({"neighborsLeaderboard":[{"playerId":7,"score":40,"rank":5,"playerName":"Ann"}],"rank":5})",
         "resolved", 5, 1, false},
        {"neighbours without a rank", false, 200, R"({"neighborsLeaderboard":[]})",
         "rejected: Malformed", 0, 0, false},
        {"failed neighbours", false, 401, "expired", "rejected: expired", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors->handled.clear();
        economy::EventLeaderboardData result;
        auto promise =
            c.topList ? Service().GetTopLeaderboard("A") : Service().GetRankAndNeighbours("A");
        // Attached before the answer is given, so a resolved promise has filled result by the time
        // it is checked.
        promise.Then([&](const economy::EventLeaderboardData& data) { result = data; });
        ASSERT_EQ(requests->sent.size(), 1u);
        EXPECT_EQ(requests->sent[0].request, c.topList ? Request::GetTopLeaderboardRequest
                                                       : Request::GetRankAndNeighboursRequest);
        requests->Answer(c.code, c.answer);
        EXPECT_EQ(Outcome(promise).rfind(c.outcome, 0), 0u) << Outcome(promise);
        // A rejected promise delivers no data, so the rank and row count in those table rows are
        // placeholders and are not compared.
        if (promise.IsResolved()) {
            EXPECT_EQ(result.rank, c.rank);
            EXPECT_EQ(result.leaderboardData.size(), c.rows);
        }
        EXPECT_EQ(errors->handled.size(), c.handedOn ? 1u : 0u);
    }
}

TEST_F(Events, AServiceMadeAfterTheSameEngineSeedPicksTheSameLevels) {
    // Six levels and twenty picks make it very unlikely that two different random sequences give
    // the same text.
    AddEvent("A", "10:00", "12:00", R"("levels":["l0","l1","l2","l3","l4","l5"])");
    const auto picks = [&](unsigned engineSeed) {
        eng::Random::Seed(engineSeed);
        // Each run makes its own service after seeding the engine. The fixture's shared service
        // would not do, since what is tested is the state a new service starts from.
        economy::EventSystemService service;
        // Made by hand and not by the container, so its dependencies have to be injected before it
        // is used.
        Injection().Inject(service);
        std::string picked;
        for (int i = 0; i < 20; ++i) picked += service.GetRandomLevelForEvent("A") + " ";
        return picked;
    };
    const std::string first = picks(7);
    EXPECT_EQ(picks(7), first);
    // A different engine seed must change the picks; without this check a service with a fixed
    // sequence of its own would pass too.
    EXPECT_NE(picks(8), first);
}

}  // namespace
}  // namespace economytest
