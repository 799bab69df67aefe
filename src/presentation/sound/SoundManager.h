#pragma once
// The framework's sound player: named clips on the two layers, each layer muted, paused, stopped
// and started as a whole. One instance, a singleton of the main context shared by every context;
// the layers' state is kept for the whole run, as is the player object that plays the clips.
// A layer's mute is saved under "soundMute/<layer>" and restored at start; its pause lives in
// memory only. A clip started on a muted or paused layer starts muted or paused.
//
// Sound lists are clip names under "Sounds/", one picked at random per play; an empty list plays
// nothing and logs a warning.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "presentation/sound/SoundLayer.h"
#include "presentation/sound/SoundManagerPlayer.h"
#include "presentation/sound/SoundSignals.h"

namespace presentation {

class SoundManager {
public:
    std::shared_ptr<SoundManagerReadySignal> soundManagerReadySignal;

    template <class I>
    void Inject(I& in) {
        in(soundManagerReadySignal);
    }
    void PostConstruct() { Init(); }
    // Restores the saved mutes, finds or makes the player object, then sends the ready signal.
    void Init();

    void PlaySound(const std::vector<std::string>& soundList, SoundLayer layer,
                   bool isLooping = false);
    void PlayTimedSound(const std::vector<std::string>& soundList, SoundLayer layer,
                        float timeToPlay);
    // Stops every entry of the layer playing any of the listed clips.
    void StopSound(const std::vector<std::string>& soundList, SoundLayer layer);
    // `clipName` is the full path ("Sounds/" + name).
    [[nodiscard]] bool IsClipPlaying(const std::string& clipName, SoundLayer layer) const;

    void StopSoundLayer(SoundLayer layer);
    // Plays every source of the layer again, whatever it last played.
    void StartSoundLayer(SoundLayer layer);
    void MuteSoundLayer(SoundLayer layer);
    void UnMuteSoundLayer(SoundLayer layer);
    void MuteAllLayers();
    // The flag is kept for callers; unmuting never restarts sounds.
    void UnMuteAllLayers(bool alsoPlayTheSoundsOnLayer = false);
    // Pauses what plays on the layer; unpausing resumes exactly those.
    void PauseSoundLayer(SoundLayer layer);
    void UnPauseSoundLayer(SoundLayer layer);
    void PauseAllLayers();
    void UnPauseAllLayers();
    [[nodiscard]] bool IsLayerMuted(SoundLayer layer) const;

    // Owned by the world; null once its object is gone.
    SoundManagerPlayer* Player() const { return _player.Get(); }

private:
    // The layer's entries; none while there is no player.
    static const SoundManagerPlayer::Entries& Entries(SoundLayer layer);
    // A play that has just started takes the layer's mute and pause.
    static void ApplyLayerState(SoundManagerPlayer::SoundManagerClip& entry, SoundLayer layer);
    static void SetLayerMute(SoundLayer layer, bool muted);

    // Shared by every instance, like the player object itself.
    static eng::Ref<SoundManagerPlayer> _player;
    static std::map<SoundLayer, bool> channelMute;
    static std::map<SoundLayer, bool> channelPaused;
};

}  // namespace presentation
