#pragma once
// The in-game video players that native campaigns play in. The game's player components
// implement the interface and register themselves under their location while they are in the
// scene; the registry does not own them, so a player unregisters before it goes away.
#include <functional>
#include <string>

namespace publishing {

class IQxPCampaignVideoPlayer {
public:
    virtual ~IQxPCampaignVideoPlayer() = default;
    // Starts the campaign video; false when the player cannot play it.
    [[nodiscard]] virtual bool Play(bool loop) = 0;
    // Stops the video; `onStopped` runs once the player has stopped (possibly later).
    virtual void Stop(std::function<void()> onStopped) = 0;
    // The campaign video the player plays, as the native side names it.
    virtual std::string VideoId() const = 0;
};

class QxPCampaignVideoPlayers {
public:
    // A later registration for the same location replaces the earlier one.
    static void Register(const std::string& location, IQxPCampaignVideoPlayer& player);
    // Only removes `player` itself, so a replaced player leaving does not remove its successor.
    static void Unregister(const std::string& location, const IQxPCampaignVideoPlayer& player);
    // Null when no player is registered for the location.
    static IQxPCampaignVideoPlayer* Find(const std::string& location);
};

}  // namespace publishing
