#pragma once
// Bound to the framework's music-pause signal: mutes or unmutes every sound layer.
#include "kernel/commands/GameCommand.h"

namespace kit {

class QuibAudioMuteCommand : public kernel::GameCommand {
public:
    QuibAudioMuteCommand() : GameCommand("QuibAudioMuteCommand") {}

    bool mute = false;  // the signal's value

    template <class I>
    void Inject(I& in) {
        GameCommand::Inject(in);
        in(mute);
    }

    void Execute() override;
};

}  // namespace kit
