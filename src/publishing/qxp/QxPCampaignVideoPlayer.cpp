/*
 * Maps a location to the video player registered there, as borrowed pointers in the run state.
 */
#include "publishing/qxp/QxPCampaignVideoPlayer.h"

#include <map>

#include "publishing/qxp/RunState.h"

namespace publishing {

namespace {

struct PlayersState {
    std::map<std::string, IQxPCampaignVideoPlayer*> byLocation;
};
std::map<std::string, IQxPCampaignVideoPlayer*>& Players() {
    return RunState<PlayersState>().byLocation;
}

}  // namespace

void QxPCampaignVideoPlayers::Register(const std::string& location,
                                       IQxPCampaignVideoPlayer& player) {
    Players()[location] = &player;
}

void QxPCampaignVideoPlayers::Unregister(const std::string& location,
                                         const IQxPCampaignVideoPlayer& player) {
    auto& players = Players();
    const auto found = players.find(location);
    // The pointer is compared as well as the location. If A registers for "shop" and B then
    // replaces it, A's Unregister finds B and leaves the entry; B's own call removes it.
    if (found != players.end() && found->second == &player) players.erase(found);
}

IQxPCampaignVideoPlayer* QxPCampaignVideoPlayers::Find(const std::string& location) {
    auto& players = Players();
    const auto found = players.find(location);
    return found == players.end() ? nullptr : found->second;
}

}  // namespace publishing
