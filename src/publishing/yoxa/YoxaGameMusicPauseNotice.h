#pragma once
// The kit's music-pause notices, handed to the SDK's event hub, which keeps count of who paused
// the game's music (the game context binds it as the kit's kernel::IGameMusicPauseNotice).
#include <cstdint>
#include <string>

#include "kernel/interfaces/IKitPublishing.h"

namespace publishing {

class YoxaGameMusicPauseNotice : public kernel::IGameMusicPauseNotice {
public:
    void PauseGameMusicEventNotification(int64_t attributes, bool pause,
                                         const std::string& caller) override;
};

}  // namespace publishing
