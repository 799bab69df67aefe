#pragma once
// Live events: which event is running (the next-events list, by start time), the player's
// registration for it, the ended registrations, the state for an events screen, and the three
// game-server requests (register, top leaderboard, rank and neighbours), each answered by a
// promise. "Now" is the game clock; every comparison with now is strict. An event found ended is
// announced once with EventEndedSignal. Server answers are checked before anything is stored: a
// request whose answer does not hold what it must rejects and changes nothing.
//
// Main thread only: the requests run as routines of the application's routine factory, each as
// an exchange of its own, and settle their promises there. A promise may be settled already when
// the caller gets it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "data/db/IGameDB.h"
#include "data/models/SyncSignals.h"
#include "economy/EconomySignals.h"
#include "economy/events/EventConfigModel.h"
#include "economy/events/EventStateModel.h"
#include "economy/events/EventTypes.h"
#include "engine/Random.h"
#include "kernel/interfaces/IEventRequests.h"
#include "kernel/interfaces/IGameClock.h"
#include "kernel/interfaces/INetworkStatus.h"
#include "kernel/interfaces/IPlayerIdentity.h"
#include "kernel/interfaces/IRemoteImages.h"
#include "kernel/interfaces/IServerErrorHandler.h"
#include "kernel/services/ServiceRef.h"
#include "kernel/tasks/IRoutineFactory.h"
#include "platform/ioc/Promise.h"

namespace economy {

class EventSystemService {
public:
    static constexpr const char* Tag = "EventSystemService";
    static constexpr const char* TableName = EventStateData::TableName;

    template <class I>
    void Inject(I& in) {
        in(eventConfigModel);
        in(eventStateModel_);
        in(eventRequests_);
        in(serverErrors_);
        in(playerId_);
        in(network_);
        in(remoteImages_);
        in(clock_);
        in(routineFactory_);
        in(eventEndedSignal_);
        in(syncSharedStateSignal_);
        in(syncConfigsSignal_);
        in(gameDB_);
    }
    void PostConstruct() { Init(); }
    // Builds the next-events list, follows the config sync and loads the banners to the cache.
    void Init();

    EventSystemService() = default;
    EventSystemService(const EventSystemService&) = delete;
    EventSystemService& operator=(const EventSystemService&) = delete;
    ~EventSystemService();

    // The running event, zero or one.
    std::vector<EventConfigData> GetAvailableEvents();
    // The player's unconcluded registration for the running event, zero or one; the same list is
    // refilled by every call.
    const std::vector<EventStateData>& GetCurrentEvents();
    // The unconcluded registrations whose event (still configured) has ended.
    std::vector<EventStateData> GetEndedEvents() const;
    bool HaveAvailableEvents() { return !GetAvailableEvents().empty(); }
    bool HaveCurrentEvents() { return !GetCurrentEvents().empty(); }
    EventDispatch CheckEventState();

    ioc::Promise<EventStateData> RegisterToEvent(const std::string& eventID);
    ioc::Promise<EventLeaderboardData> GetTopLeaderboard(const std::string& eventID);
    ioc::Promise<EventLeaderboardData> GetRankAndNeighbours(const std::string& eventID);

    // Keeps the better score of a registered player (saved, uploaded with the shared state).
    void UpdateEventScore(const std::string& eventID, int32_t score);
    // One of the event's levels, uniformly at random; empty (with a warning) without levels.
    std::string GetRandomLevelForEvent(const std::string& eventID);
    // The event's end minus now (negative after the end); nothing for an unknown event.
    std::optional<kernel::ClockTicks> TimeUntilEventEnds(const std::string& eventId) const;
    // Empty after the end; from 24 hours on dailyTimeFormat with the whole days ({0}); else
    // intraDayTimeFormat with hours, minutes and seconds ({0}, {1}, {2}).
    std::string TimeUntilEventEndsFormatted(const std::string& eventId,
                                            const std::string& dailyTimeFormat,
                                            const std::string& intraDayTimeFormat) const;

    std::shared_ptr<EventConfigModel> eventConfigModel;

private:
    using Request = kernel::IEventRequests::Request;

    void BuildNextEvents();
    void LoadBannersToCache();
    void Send(Request request, const std::string& eventID, kernel::IEventRequests::Callback done);
    void HandleRegisterToEventResponse(const std::string& eventID,
                                       ioc::Promise<EventStateData> promise,
                                       const kernel::EventRequestOutcome& outcome,
                                       const std::string& answer);
    void HandleLeaderboardResponse(Request request, ioc::Promise<EventLeaderboardData> promise,
                                   const kernel::EventRequestOutcome& outcome,
                                   const std::string& answer);
    bool IsBefore(const std::string& text, kernel::LocalDateTime now) const;

    std::shared_ptr<EventStateModel> eventStateModel_;
    std::shared_ptr<kernel::IEventRequests> eventRequests_;
    std::shared_ptr<kernel::IServerErrorHandler> serverErrors_;
    std::shared_ptr<kernel::IPlayerIdSource> playerId_;
    std::shared_ptr<kernel::INetworkStatus> network_;
    std::shared_ptr<kernel::IRemoteImages> remoteImages_;
    std::shared_ptr<kernel::IGameClock> clock_;
    kernel::ServiceRef<kernel::IRoutineFactory> routineFactory_;
    std::shared_ptr<EventEndedSignal> eventEndedSignal_;
    std::shared_ptr<data::SyncSharedStateSignal> syncSharedStateSignal_;
    std::shared_ptr<data::SyncConfigsSignal> syncConfigsSignal_;
    // The main context's database, kept for the whole run; injected.
    data::IGameDB* gameDB_ = nullptr;

    std::vector<EventConfigData> nextEvents_;
    std::vector<EventStateData> currentEvents_;
    // Seeded by eng::Random::FreshSeed, as the reward service's generator.
    std::mt19937 random_{eng::Random::FreshSeed()};
    // Answers that arrive after the service went are dropped.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace economy
