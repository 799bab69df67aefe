/*
 * Hands the signal's value to QuibAudio::MuteAll, which also reaches the tracked objects.
 */
#include "kit/audio/QuibAudioMuteCommand.h"

#include "kit/audio/QuibAudio.h"

namespace kit {

void QuibAudioMuteCommand::Execute() { QuibAudio::MuteAll(mute); }

}  // namespace kit
