#pragma once
// The game server's live-event requests, for the live events of the economy (the online services
// provide them). Every request runs as an exchange of its own, so requests that overlap never
// swap answers; a request never throws and calls back once with its outcome and the answer text.
// The requests read the player's bucket and score in an event through IEventStandings, which the
// economy provides.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Routine.h"

namespace kernel {

// The outcome of one exchange: the server client's number (an HTTP code keeps its number, 200 is
// success) and its name for log lines.
struct EventRequestOutcome {
    int32_t code = 0;
    std::string name;

    [[nodiscard]] bool Ok() const { return code == 200; }
};

class IEventRequests {
public:
    enum class Request : int32_t {
        EventSystemRegistration = 13,
        GetTopLeaderboardRequest = 14,
        GetRankAndNeighboursRequest = 15,
    };
    using Callback = std::function<void(const EventRequestOutcome&, const std::string& answer)>;

    virtual ~IEventRequests() = default;
    // The request for the event, with its retries, as a routine to run on the main thread.
    [[nodiscard]] virtual eng::Routine Send(Request request, std::string eventId,
                                            Callback callback) = 0;
};

class IEventStandings {
public:
    virtual ~IEventStandings() = default;
    // The player's leaderboard bucket and best score in the event; 0 when not registered.
    [[nodiscard]] virtual int32_t GetPlayerBucket(const std::string& eventId) const = 0;
    [[nodiscard]] virtual int32_t GetEventScore(const std::string& eventId) const = 0;
};

}  // namespace kernel
