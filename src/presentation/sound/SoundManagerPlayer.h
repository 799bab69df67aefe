#pragma once
// Plays the sound manager's clips on the engine's audio sources of its own object (the kept-alive
// "SoundManagerPlayer"), each layer routed to its group of the mixer "QxMasterMixer".
//
// Every play goes through an entry of its layer: the first idle entry (not playing, not paused)
// is taken, whatever it played before; when every entry is busy, the entry already playing the
// same clip restarts it on its source, and only a clip that no busy entry holds gets a new entry
// with a new source. So a layer holds one entry per source, and sources are added only when all
// are busy. Entries live as long as the player.
//
// Timed loops are looping plays that the player stops once their end (in game time) has passed,
// or once their source stopped playing.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "presentation/sound/SoundLayer.h"

namespace presentation {

class SoundManagerPlayer : public eng::Behaviour {
public:
    static constexpr const char* kObjectName = "SoundManagerPlayer";
    static constexpr const char* kMixerName = "QxMasterMixer";

    struct SoundManagerClip {
        std::string _audioClipPath;  // "Sounds/" + name; empty until the entry first plays
        eng::Ref<eng::AudioSource> _audiSource;
        bool _isPaused = false;  // paused by a layer pause
        float _playUntil = 0;    // game time at which a timed loop ends
    };
    using Entries = std::vector<std::unique_ptr<SoundManagerClip>>;

    // `clipName` is the full resource path. The entry that plays it.
    SoundManagerClip& PlaySound(const std::string& clipName, SoundLayer layer, bool isLooping);
    // Loops the clip until `timeToPlay` game seconds from now; a running timed loop of the clip
    // is extended, not restarted.
    SoundManagerClip& PlayTimedSound(const std::string& clipName, SoundLayer layer,
                                     float timeToPlay);

    const Entries& LayerEntries(SoundLayer layer) { return _layers[layer]; }
    const std::map<std::string, SoundManagerClip*>& TimedLoops() const { return _continuosLooping; }
    const std::shared_ptr<eng::AudioMixer>& MasterMixer() const { return masterMixer; }

    // Takes the mixer: the framework resource, else the plain resource of that name.
    void OnCreated() override;
    void Tick() override;

private:
    SoundManagerClip& FindFreeAudioSource(SoundLayer layer, const std::string& clipName);
    // Loads the clip into the entry's source and plays it; the entry leaves any timed loop it
    // served before.
    void Start(SoundManagerClip& entry, const std::string& clipName, bool isLooping);
    std::shared_ptr<eng::AudioMixerGroup> LayerGroup(SoundLayer layer) const;

    std::map<SoundLayer, Entries> _layers;
    std::map<std::string, SoundManagerClip*> _continuosLooping;
    std::shared_ptr<eng::AudioMixer> masterMixer;
};

}  // namespace presentation
