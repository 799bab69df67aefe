#pragma once
// The kit's sound facade: layer sounds go to the framework's SoundManager, behind the kit's
// master switch and two layer switches; object-bound sounds play on the object's own audio
// source. The sound manager and the audio-id table are looked up in the game context at each use
// (the facade outlives any one context); while either is unbound the facade plays nothing and
// names no sound.
#include <map>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "kit/base/KitTypes.h"
#include "presentation/sound/SoundLayer.h"

namespace presentation {
class SoundManager;
}

namespace kit {

class IQuibAudioData;

class QuibAudio {
public:
    static QuibAudio& Instance();
    // Back to the switches of a fresh run: master off, both layers on, no tracked objects.
    static void Reset();

    static bool IsOn() { return Instance().m_IsOn; }
    static void SetIsOn(bool value) { Instance().SetSoundSwitch(value); }
    // Only a change is applied: the SDK hears of it, then the layers follow the master and their
    // own switches.
    void SetSoundSwitch(bool isOn);
    void ResumeLayerSound();
    // Ignored for a layer the facade does not switch.
    void SetLayerEnable(presentation::SoundLayer layer, bool isOn);
    [[nodiscard]] bool GetLayerEnable(presentation::SoundLayer layer) const;

    static void PlayBgMusic(const std::string& musicName);
    static void PlayBgMusic(QuibAudioID audioId);
    static void StopBgMusic();
    static void PauseBgMusic(bool pause);

    static void PlaySound(const std::string& soundName, bool loop = false);
    // A random one of the id's names.
    static void PlaySound(QuibAudioID audioId, bool loop = false);
    static void StopSound();
    static void StopSound(const std::string& soundName);
    static void StopSound(QuibAudioID audioId);
    static void PauseSound(bool pause);

    // Plays "Sounds/" + name on the object's own audio source (added when missing) and tracks the
    // object; nothing while Main is muted.
    static void PlayOnTarget(eng::SceneObject* targetGo, const std::string& soundName,
                             bool loop = false);
    static void PlayOnTarget(eng::SceneObject* targetGo, QuibAudioID audioID, bool loop = false);
    // Stops and clears the object's clip and forgets the object; nothing while Main is muted.
    static void StopOnTarget(eng::SceneObject* targetGo);
    static void PauseOnTarget(eng::SceneObject* targetGo, bool pause);
    static void MuteOnTarget(eng::SceneObject* targetGo, bool mute);
    // The source's own clip; nothing while Main is muted.
    static void PlayTargetSound(eng::SceneObject* target, bool isLoop);
    static void StopTargetSound(eng::SceneObject* targetGo);
    static void StopOnAllTargets();
    static void PauseOnAllTargets(bool pause);
    static void MuteOnAllTargets(bool mute);

    static void StopAll();
    static void PauseAll(bool pause);
    // Mutes or unmutes every layer (unmuting plays the layers' sounds again) and every tracked
    // object, whatever the kit's switches say.
    static void MuteAll(bool mute);

    inline static const std::string MUSIC_PAUSE_CALLER_IN_GAMEPLAY = "inGameplay";

private:
    QuibAudio();
    // Bound in the game context, which keeps them or leaves them to the world; null when unbound.
    static presentation::SoundManager* Manager();
    static IQuibAudioData* Data();
    static std::string NameOf(QuibAudioID audioId);
    static bool MainMuted();
    void Track(eng::SceneObject* target);
    void Untrack(eng::SceneObject* target);
    // The live tracked objects (the freed ones are dropped).
    std::vector<eng::SceneObject*> Targets();

    bool m_IsOn = false;
    std::map<presentation::SoundLayer, bool> m_LayerSwitchDict;
    std::vector<eng::Ref<eng::SceneObject>> m_TargetSet;
};

}  // namespace kit
