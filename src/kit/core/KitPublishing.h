#pragma once
// The publishing services the kit calls, as bound in the game context; the do-nothing forms
// while no kernel, game context or binding is there.
#include "kernel/interfaces/IKitPublishing.h"

namespace kit {

class KitPublishing {
public:
    static kernel::IKitAnalytics& Analytics();
    static kernel::IGameMusicPauseNotice& MusicPause();
};

}  // namespace kit
