/*
 * Tracks which live event is running, and carries registrations, leaderboards and scores between
 * the server and the local tables. A list of unfinished events, sorted by start, is built in Init
 * and again when the event table synchronises or its front event ends; the availability queries
 * look only at its front. Server requests run as routines whose callbacks settle a promise. A
 * registration answer is checked, stored, announced by a signal and read back from the state model
 * before its promise resolves. Init has to run before the queries give anything.
 */
#include "economy/events/EventSystemService.h"

#include <algorithm>
#include <chrono>

#include "engine/Logger.h"
#include "foundation/text/Format.h"
#include "meta/Json.h"

namespace economy {

namespace {
using std::chrono::duration_cast;

void Log(std::string_view message, eng::LogKind kind = eng::LogKind::Log) {
    eng::Logger{}.Log(EventSystemService::Tag, message, kind);
}

// Why the answer is not a registration for the event; empty when it is one (read into row).
std::string RegistrationProblem(const meta::Json& answer, const std::string& eventID,
                                EventStateData& row) {
    if (!answer.is_object()) return "the answer is not a JSON object";
    const auto id = answer.find("id");
    if (id == answer.end() || !id->is_string()) return "the answer has no text \"id\"";
    // The id is compared before the full read, so an answer for another event cannot be stored as
    // this registration.
    if (id->get<std::string>() != eventID) {
        return "the answer is for the event \"" + id->get<std::string>() + "\"";
    }
    std::string error;
    // The row may be partly filled when this fails, so callers may use it only if the returned
    // text is empty.
    if (!meta::FromJson(answer, row, &error)) return error;
    if (row.bucket < 0) return "the bucket is below 0";
    return {};
}

// The rows of a leaderboard answer under key; nothing, with the reason, when they do not read.
std::optional<std::vector<kernel::LeaderboardPlayerData>> LeaderboardRows(const meta::Json& answer,
                                                                          const char* key,
                                                                          std::string& problem) {
    const auto rows = answer.is_object() ? answer.find(key) : answer.end();
    // The object test is repeated first so that, for any other JSON value, the iterator is not
    // dereferenced.
    if (!answer.is_object() || rows == answer.end() || !rows->is_array()) {
        problem = std::string("the answer has no array \"") + key + "\"";
        return std::nullopt;
    }
    std::vector<kernel::LeaderboardPlayerData> read;
    if (!meta::FromJson(*rows, read, &problem)) return std::nullopt;
    return read;
}
}  // namespace

EventSystemService::~EventSystemService() {
    // The listener captures this, so it must be gone before the service is. The signal is null if
    // injection never took place.
    if (syncConfigsSignal_) syncConfigsSignal_->RemoveListeners(this);
}

void EventSystemService::Init() {
    // The list has to exist before the banners are loaded at the end of Init, since an empty list
    // yields no available event.
    BuildNextEvents();
    // The config model reloads first: it listened before this service was made.
    syncConfigsSignal_->AddListener(
        [this](const data::SyncNames& names) {
            // GetTableName is a virtual member of the row type, so a default row is made just to
            // ask for it.
            if (std::find(names.begin(), names.end(), EventConfigData().GetTableName()) !=
                names.end()) {
                BuildNextEvents();
            }
        },
        this);
    LoadBannersToCache();
}

bool EventSystemService::IsBefore(const std::string& text, kernel::LocalDateTime now) const {
    const auto time = clock_->ParseTime(text);
    // A text that does not parse counts as not before, so an unreadable end date does not make an
    // event ended.
    return time && *time < now;
}

void EventSystemService::BuildNextEvents() {
    // A single reading of the clock serves the whole loop, so all rows are judged against the same
    // moment.
    const kernel::LocalDateTime now = clock_->GetLocalTime();
    nextEvents_.clear();
    for (const EventConfigData& event : eventConfigModel->GetAllConfigs()) {
        // Upcoming events are kept along with running ones; only those already over are dropped.
        if (eventConfigModel->EndOf(event) > now) nextEvents_.push_back(event);
    }
    // The earliest start goes to the front, the one place GetAvailableEvents looks. Events with
    // the same start keep their table order.
    std::stable_sort(nextEvents_.begin(), nextEvents_.end(), [this](const auto& a, const auto& b) {
        return eventConfigModel->StartOf(a) < eventConfigModel->StartOf(b);
    });
}

void EventSystemService::LoadBannersToCache() {
    Log("Loading available event banners to cache...");
    for (const EventConfigData& event : GetAvailableEvents()) {
        for (const kernel::AssetData& asset : event.assets) {
            // Only images held on the server are fetched. The result is discarded, as the call is
            // made just to fill the cache.
            if (asset.assetType == kernel::AssetType::ServerImage) {
                (void)remoteImages_->LoadImage(asset);
            }
        }
    }
}

// Gives the running event or nothing, so at most one element. Not const: noticing that the front
// event has ended sends a signal and rebuilds the list.
std::vector<EventConfigData> EventSystemService::GetAvailableEvents() {
    if (nextEvents_.empty()) return {};
    const kernel::LocalDateTime now = clock_->GetLocalTime();
    if (eventConfigModel->EndOf(nextEvents_.front()) < now) {
        // The id is copied because the rebuild clears the vector that holds it.
        const std::string ended = nextEvents_.front().id;
        Log("Event ended : " + ended);
        eventEndedSignal_->Dispatch(ended);
        BuildNextEvents();
    }
    // The rebuild may have left the list empty, so that is tested again. With starts at 10:00 and
    // 12:00 and neither event over, 11:00 gives the first event and 9:00 gives none.
    if (!nextEvents_.empty() && eventConfigModel->StartOf(nextEvents_.front()) < now) {
        return {nextEvents_.front()};
    }
    return {};
}

// Returns a reference to a member that the next call clears, so a caller who needs the rows for
// longer must copy them.
const std::vector<EventStateData>& EventSystemService::GetCurrentEvents() {
    const auto available = GetAvailableEvents();
    currentEvents_.clear();
    if (available.empty()) return currentEvents_;
    for (const EventStateData& row : eventStateModel_->GetUnConcludedEvents()) {
        if (row.id == available.front().id) {
            currentEvents_.push_back(row);
            break;
        }
    }
    return currentEvents_;
}

std::vector<EventStateData> EventSystemService::GetEndedEvents() const {
    const kernel::LocalDateTime now = clock_->GetLocalTime();
    std::vector<EventStateData> ended;
    for (const EventStateData& row : eventStateModel_->GetUnConcludedEvents()) {
        // Skips registrations whose event has left the config table; asking for their end date
        // would log an error each time.
        if (!eventConfigModel->EventExists(row.id)) continue;
        if (IsBefore(eventConfigModel->GetEventEndDate(row.id), now)) ended.push_back(row);
    }
    return ended;
}

// The order decides the answer: an event the player has registered for is still available, so the
// current check must come before the available one.
EventDispatch EventSystemService::CheckEventState() {
    if (!network_->HasInternetConnection()) return EventDispatch::noInternet;
    if (HaveCurrentEvents()) return EventDispatch::showCurrent;
    if (HaveAvailableEvents()) return EventDispatch::showAvailable;
    return EventDispatch::noEvents;
}

void EventSystemService::Send(Request request, const std::string& eventID,
                              kernel::IEventRequests::Callback done) {
    // The callbacks capture this, so they run only while life_ is still held. If the service goes
    // first, the answer is dropped and the promise stays unsettled.
    std::weak_ptr<int> alive = life_;
    auto guarded = [alive, done = std::move(done)](const kernel::EventRequestOutcome& outcome,
                                                   const std::string& answer) {
        if (!alive.expired()) done(outcome, answer);
    };
    // The routine gets its own shared pointer and does not touch this, so it can outlive the
    // service.
    auto requests = eventRequests_;
    routineFactory_->StartRoutine([requests, request, eventID, guarded] {
        return requests->Send(request, eventID, guarded);
    });
}

ioc::Promise<EventStateData> EventSystemService::RegisterToEvent(const std::string& eventID) {
    ioc::Promise<EventStateData> promise;
    // The callback settles its own copy of the promise, which relies on copies sharing one state
    // with the promise returned to the caller.
    Send(Request::EventSystemRegistration, eventID,
         [this, eventID, promise](const auto& outcome, const std::string& answer) {
             HandleRegisterToEventResponse(eventID, promise, outcome, answer);
         });
    return promise;
}

// Each path settles the promise exactly once. Transport failures also go to the server error
// handler, while a malformed answer or a failed store only logs and rejects.
void EventSystemService::HandleRegisterToEventResponse(const std::string& eventID,
                                                       ioc::Promise<EventStateData> promise,
                                                       const kernel::EventRequestOutcome& outcome,
                                                       const std::string& answer) {
    Log("HandleRegisterToEventResponse (result=" + outcome.name + ")\nresponse=" + answer);
    if (!outcome.Ok()) {
        serverErrors_->HandleServerError(outcome.code, answer);
        promise.Reject(answer);
        return;
    }
    meta::Json json;
    EventStateData row;
    std::string problem;
    if (!meta::ParseJson(answer, json, &problem)) {
        problem = "the answer is " + problem;
    } else {
        problem = RegistrationProblem(json, eventID, row);
    }
    // An empty problem means success for both the parsing and the content check.
    if (!problem.empty()) {
        Log("HandleRegisterToEventResponse - refusing the registration answer for " + eventID +
                ": " + problem,
            eng::LogKind::Warning);
        promise.Reject("Malformed registration answer: " + problem);
        return;
    }
    // The parsed answer itself is stored, not the row read from it, so fields that EventStateData
    // does not know are kept.
    const std::string text = meta::DumpJson(json);
    // At most the first 200 bytes of the data reach the log line.
    Log("Saving sharedItem: table=" + std::string(TableName) + " id=" + row.id +
        " data=" + text.substr(0, 200));
    if (!gameDB_->SaveSharedState(TableName, row.id, text)) {
        Log("HandleRegisterToEventResponse : Could not store the registration of " + row.id,
            eng::LogKind::Error);
        promise.Reject("Could not store event");
        return;
    }
    // Makes the state model reload the table. The lookup below needs that reload to be finished
    // when Dispatch returns; otherwise the new row is not found and the promise is rejected.
    syncSharedStateSignal_->Dispatch(data::SyncNames{TableName});
    const auto stored = eventStateModel_->GetEvent(row.id);
    if (!stored) {
        Log("HandleRegisterToEventResponse : Could not load new registered event",
            eng::LogKind::Error);
        promise.Reject("Could not load event");
        return;
    }
    promise.Resolve(*stored);
}

ioc::Promise<EventLeaderboardData> EventSystemService::GetTopLeaderboard(
    const std::string& eventID) {
    ioc::Promise<EventLeaderboardData> promise;
    Send(Request::GetTopLeaderboardRequest, eventID,
         [this, promise](const auto& outcome, const std::string& answer) {
             HandleLeaderboardResponse(Request::GetTopLeaderboardRequest, promise, outcome, answer);
         });
    return promise;
}

ioc::Promise<EventLeaderboardData> EventSystemService::GetRankAndNeighbours(
    const std::string& eventID) {
    ioc::Promise<EventLeaderboardData> promise;
    Send(Request::GetRankAndNeighboursRequest, eventID,
         [this, promise](const auto& outcome, const std::string& answer) {
             HandleLeaderboardResponse(Request::GetRankAndNeighboursRequest, promise, outcome,
                                       answer);
         });
    return promise;
}

// Serves both leaderboard requests. They differ in the array's key and in the source of the rank:
// the top list takes it from the player's own row, the neighbours' answer carries it as a separate
// field.
void EventSystemService::HandleLeaderboardResponse(Request request,
                                                   ioc::Promise<EventLeaderboardData> promise,
                                                   const kernel::EventRequestOutcome& outcome,
                                                   const std::string& answer) {
    const bool top = request == Request::GetTopLeaderboardRequest;
    const std::string handler =
        top ? "HandleGetTopLeaderboardResponse" : "HandleGetRankAndNeighboursResponse";
    Log(handler + " (result=" + outcome.name + ")\nresponse=" + answer);
    if (!outcome.Ok()) {
        // Only the neighbours' failure is the synchronisation's business; both reject, so a
        // failed top list is not mistaken for an empty one.
        if (!top) serverErrors_->HandleServerError(outcome.code, answer);
        promise.Reject(answer);
        return;
    }
    meta::Json json;
    std::string problem;
    EventLeaderboardData result;
    if (!meta::ParseJson(answer, json, &problem)) {
        problem = "the answer is " + problem;
    } else if (auto rows = LeaderboardRows(json, top ? "topLeaderboard" : "neighborsLeaderboard",
                                           problem)) {
        result.leaderboardData = std::move(*rows);
        if (top) {
            const std::string me = playerId_->PlayerId();
            // The player's id is text and the row's is a number, so they are compared as text: 42
            // matches "42". A player missing from the top list leaves the rank at its default,
            // which is no error.
            const auto mine =
                std::find_if(result.leaderboardData.begin(), result.leaderboardData.end(),
                             [&](const auto& row) { return std::to_string(row.playerId) == me; });
            if (mine != result.leaderboardData.end()) result.rank = mine->rank;
        } else {
            const auto rank = json.find("rank");
            // The rank is required here, so without a readable one the whole answer is refused,
            // even if its rows were read.
            if (rank == json.end() || !meta::FromJson(*rank, result.rank, &problem)) {
                problem = "the answer has no whole number \"rank\"";
            }
        }
    }
    if (!problem.empty()) {
        Log(handler + " - refusing the answer: " + problem, eng::LogKind::Warning);
        promise.Reject("Malformed leaderboard answer: " + problem);
        return;
    }
    promise.Resolve(std::move(result));
}

void EventSystemService::UpdateEventScore(const std::string& eventID, int32_t score) {
    auto row = eventStateModel_->GetEvent(eventID);
    if (!row) {
        Log("UpdateEventScore - the player is not registered for " + eventID,
            eng::LogKind::Warning);
        return;
    }
    // The score only ever rises. With 500 stored, 400 and 500 return without a save, and 650 is
    // written.
    if (row->score >= score) return;
    row->score = score;
    if (!eventStateModel_->SaveEvent(*row)) {
        Log("UpdateEventScore - the score of " + eventID + " was not saved", eng::LogKind::Error);
        return;
    }
    Log(foundation::Format("Updated Event:{0} score:{1}", eventID, score));
}

std::string EventSystemService::GetRandomLevelForEvent(const std::string& eventID) {
    // An unknown event gives an empty list too, after the config model has logged its own error.
    const auto levels = eventConfigModel->GetLevels(eventID);
    if (levels.empty()) {
        Log("GetRandomLevelForEvent - the event " + eventID + " has no levels",
            eng::LogKind::Warning);
        return {};
    }
    // Both bounds are inclusive, so three levels draw from 0 to 2. The empty case must return
    // earlier, because size() - 1 would wrap around to a huge number.
    std::uniform_int_distribution<std::size_t> pick(0, levels.size() - 1);
    return levels[pick(random_)];
}

std::optional<kernel::ClockTicks> EventSystemService::TimeUntilEventEnds(
    const std::string& eventId) const {
    if (!eventConfigModel->EventExists(eventId)) {
        Log("TimeUntilEventEnds - no event with the id " + eventId, eng::LogKind::Error);
        return std::nullopt;
    }
    const auto end = clock_->ParseTime(eventConfigModel->GetEventEndDate(eventId));
    if (!end) return std::nullopt;
    // Negative once the event has ended; the formatted version below turns that into an empty
    // text.
    return *end - clock_->GetLocalTime();
}

std::string EventSystemService::TimeUntilEventEndsFormatted(
    const std::string& eventId, const std::string& dailyTimeFormat,
    const std::string& intraDayTimeFormat) const {
    const auto span = TimeUntilEventEnds(eventId);
    if (!span || *span < kernel::ClockTicks::zero()) return {};
    // The cast drops fractions of a second, so 59.9 seconds shows as 59.
    const auto seconds = duration_cast<std::chrono::seconds>(*span).count();
    // From 24 hours on, only whole days are shown: 90000 seconds gives 1 and the remaining hour is
    // dropped.
    if (seconds >= 24 * 3600) return foundation::Format(dailyTimeFormat, seconds / 86400);
    // The format receives hours, minutes and seconds in that order: 3725 seconds gives 1, 2 and 5.
    return foundation::Format(intraDayTimeFormat, seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace economy
