/*
 * Picks muting or unmuting of all layers by the injected flag.
 */
#include "presentation/sound/PauseGameMusicCommand.h"

namespace presentation {

void PauseGameMusicCommand::Execute() {
    LogUntagged("PauseGameMusicCommand executed!");
    if (mute) {
        LogUntagged("PauseGameMusicCommand - Attempting to mute game sounds");
        soundManager->MuteAllLayers();
    } else {
        LogUntagged("PauseGameMusicCommand - Attempting to unmute game sounds");
        // The argument has no effect: unmuting changes the mute state and restarts no sound.
        soundManager->UnMuteAllLayers(true);
    }
}

}  // namespace presentation
