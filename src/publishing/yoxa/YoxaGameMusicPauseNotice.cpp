/*
 * Passes music-pause notices on to the event hub with their arguments unchanged.
 */
#include "publishing/yoxa/YoxaGameMusicPauseNotice.h"

#include "publishing/yoxa/YoxaEventSystem.h"

namespace publishing {

void YoxaGameMusicPauseNotice::PauseGameMusicEventNotification(int64_t attributes, bool pause,
                                                               const std::string& caller) {
    // Instance() gives null once the hub singleton is marked as quitting; the notice is then
    // dropped.
    if (YoxaEventSystem* hub = YoxaEventSystem::Instance())
        hub->PauseGameMusicEventNotification(attributes, pause, caller);
}

}  // namespace publishing
