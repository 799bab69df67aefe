#pragma once
// The kit's sound facade: layer sounds go to the framework's SoundManager, behind the kit's
// master switch and two layer switches. The sound manager and the audio-id table are looked up in
// the game context at each use (the facade outlives any one context); while either is unbound
// the facade plays nothing and names no sound.
#include <map>
#include <string>

#include "kit/KitTypes.h"
#include "presentation/sound/SoundLayer.h"

namespace presentation {
class SoundManager;
}

namespace kit {

class IQuibAudioData;

class QuibAudio {
public:
    static QuibAudio& Instance();

    static bool IsOn() { return Instance().m_IsOn; }
    static void SetIsOn(bool value) { Instance().SetSoundSwitch(value); }
    // Only a change is applied: the layers follow the master and their own switches.
    void SetSoundSwitch(bool isOn);
    void ResumeLayerSound();

    static void PlaySound(const std::string& soundName, bool loop = false);
    // A random one of the id's names.
    static void PlaySound(QuibAudioID audioId, bool loop = false);
    // Mutes or unmutes every layer (unmuting plays the layers' sounds again), whatever the kit's
    // switches say.
    static void MuteAll(bool mute);

    inline static const std::string MUSIC_PAUSE_CALLER_IN_GAMEPLAY = "inGameplay";

private:
    QuibAudio();
    static presentation::SoundManager* Manager();
    static IQuibAudioData* Data();

    bool m_IsOn = false;
    std::map<presentation::SoundLayer, bool> m_LayerSwitchDict;
};

}  // namespace kit
