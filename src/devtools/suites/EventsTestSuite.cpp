/*
 * Exercises live events against the event service, with preconditions deciding at each press
 * whether a case may run. The name case answers at once, while registering and the two leaderboard
 * cases answer when their promise settles: Success with the data as text, or Failure through
 * FailOnRejection. The promise handlers capture the callback and title by value and not the suite,
 * so a late answer doesn't depend on the suite being alive.
 */
#include "devtools/suites/EventsTestSuite.h"

#include "engine/Random.h"
#include "foundation/extensions/ICollectionExtensions.h"

namespace devtools {

void EventsTestSuite::Init() {
    // The lambdas ask the services again at every press, so a row can become runnable after the
    // suite is built, for instance once an event starts.
    const TestPrecondition network = TestPrecondition::Create(
        [this] { return networkCheck->HasInternetConnection(); }, "No Network Connection");
    const TestPrecondition available = TestPrecondition::Create(
        [this] { return eventSystemService->HaveAvailableEvents(); }, "No Available Events");
    const TestPrecondition current = TestPrecondition::Create(
        [this] { return eventSystemService->HaveCurrentEvents(); }, "No Current Events");
    const TestPrecondition named =
        TestPrecondition::Create([this] { return !socialStateModel->GetPlayerName().empty(); },
                                 "Cannot register to an event without a defined player name");

    // Unlike the preconditions, this is decided once: with no name at Init the row is left out,
    // and a name set later doesn't bring it back. The named check below does notice such a name.
    if (!socialStateModel->GetPlayerName().empty()) {
        AddTest([this](TestResultCallback cb) { TestSetPlayerNameForEvent(cb); }, "Set Player Name",
                "");
    }
    AddTest([this](TestResultCallback cb) { TestRegisterToEvent(cb); }, "Register to Event", "",
            {network, available, named});
    AddTest([this](TestResultCallback cb) { TestGetTopLeaderboard(cb); }, "Get top leaderboard", "",
            {network, current});
    AddTest([this](TestResultCallback cb) { TestGetNeighborsLeaderboard(cb); },
            "Get neighbors leaderboard", "", {network, current});
    AddTest([this](TestResultCallback cb) { TestUpdateEventScore(cb); }, "Update Event Score", "",
            {network, current});
}

void EventsTestSuite::TestSetPlayerNameForEvent(const TestResultCallback& callback) {
    const std::string name = "TestUser" + std::to_string(eng::Random::Range(100, 1000));
    // The result tells whether the save succeeded; both texts carry the generated name so the
    // tester can look for it.
    const bool saved = socialStateModel->SetPlayerName(name);
    callback(TestCaseResult::CreateFromCondition(saved, "Set player name: " + name,
                                                 "Failed to save player name: " + name));
}

void EventsTestSuite::TestRegisterToEvent(const TestResultCallback& callback) {
    const std::vector<economy::EventConfigData> events = eventSystemService->GetAvailableEvents();
    // The list is fetched again after the precondition ran and may have emptied since. front() on
    // an empty vector is undefined, so the case leaves without reporting.
    if (events.empty()) return;  // the precondition held a moment ago
    eventSystemService->RegisterToEvent(events.front().id)
        .Done(
            [callback](const economy::EventStateData& state) {
                callback(TestCaseResult::Create(TestCaseResultCode::Success, state.ToLogString()));
            },
            FailOnRejection(callback));
}

// Takes the first current event and returns its id by value, so the caller's copy doesn't depend
// on the service's list. With no current event the result is an empty string.
std::string EventsTestSuite::CurrentEventId() {
    const auto& current = eventSystemService->GetCurrentEvents();
    return current.empty() ? std::string() : current.front().id;
}

void EventsTestSuite::TestGetTopLeaderboard(const TestResultCallback& callback) {
    ReportLeaderboard(eventSystemService->GetTopLeaderboard(CurrentEventId()),
                      "Got Top leaderboard:", callback);
}

void EventsTestSuite::TestGetNeighborsLeaderboard(const TestResultCallback& callback) {
    ReportLeaderboard(eventSystemService->GetRankAndNeighbours(CurrentEventId()),
                      "Got Neighbors leaderboard:", callback);
}

void EventsTestSuite::TestUpdateEventScore(const TestResultCallback&) {
    eventSystemService->UpdateEventScore(CurrentEventId(), 10);
}

// Shared end of both leaderboard cases, which differ only in the request and the title. The title
// is copied into the handler because the reference may be dead by the time the data arrives.
void EventsTestSuite::ReportLeaderboard(ioc::Promise<economy::EventLeaderboardData> promise,
                                        const std::string& title,
                                        const TestResultCallback& callback) {
    promise.Done(
        [callback, title](const economy::EventLeaderboardData& data) {
            callback(
                TestCaseResult::Create(TestCaseResultCode::Success, LeaderboardText(title, data)));
        },
        FailOnRejection(callback));
}

std::string EventsTestSuite::LeaderboardText(const std::string& title,
                                             const economy::EventLeaderboardData& data) {
    // With the title "Got Top leaderboard:" and rank 3, the text starts with the title, then
    // "Player Rank:3" on the next line, then the entries.
    return title + "\nPlayer Rank:" + std::to_string(data.rank) + "\nLeaderboard data:" +
           foundation::ICollectionExtensions::ArrayString(data.leaderboardData);
}

}  // namespace devtools
