#pragma once
// Mutes every sound layer (true) or unmutes them all; each layer's state is stored in the
// preferences. No context binds it: the kit's own mute command answers PauseGameMusicSignal.
#include <memory>

#include "kernel/commands/GameCommand.h"
#include "presentation/sound/SoundManager.h"

namespace presentation {

class PauseGameMusicCommand : public kernel::GameCommand {
public:
    std::shared_ptr<SoundManager> soundManager;
    bool mute = false;

    PauseGameMusicCommand() : GameCommand("PauseGameMusicCommand") {}
    template <class I>
    void Inject(I& in) {
        GameCommand::Inject(in);
        in(soundManager);
        in(mute);
    }

    void Execute() override;
};

}  // namespace presentation
