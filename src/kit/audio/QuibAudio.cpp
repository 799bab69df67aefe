/*
 * Routes sounds two ways: by name to a layer of the bound SoundManager, or as a clip on the
 * AudioSource of a given scene object. The manager and the id table are looked up anew when needed
 * and may be missing, so the result is tested before use. One shared instance holds the master
 * switch, the switch per layer and the list of objects that played, which the calls on all targets
 * walk.
 */
#include "kit/audio/QuibAudio.h"

#include <algorithm>

#include "engine/Resources.h"
#include "engine/audio/AudioSource.h"
#include "kit/audio/IQuibAudioData.h"
#include "kit/core/KitPublishing.h"
#include "kit/core/QuibRoot.h"
#include "presentation/sound/SoundManager.h"

namespace kit {

using presentation::SoundLayer;

namespace {

// The bound instance, or null while the game context or its binding is missing.
template <class T>
T* Bound() {
    // The binding is tested first, so a type the game hasn't bound yields null rather than a
    // request for an instance.
    ioc::Context* context = QuibRoot::Context();
    if (!context || !context->Injection().GetBinding<T>()) return nullptr;
    return context->Injection().GetInstance<T>();
}

eng::AudioSource* SourceOf(eng::SceneObject* target) {
    return target ? target->GetComponent<eng::AudioSource>() : nullptr;
}

// The SDK's music-pause bookkeeping acts on the attribute with value 2.
constexpr int64_t kMusicPauseAttributes = 2;

}  // namespace

// Layers with an entry here are the ones with a switch; SetLayerEnable ignores others and
// GetLayerEnable reports them as on.
QuibAudio::QuibAudio() {
    m_LayerSwitchDict[SoundLayer::Main] = true;
    m_LayerSwitchDict[SoundLayer::Music] = true;
}

QuibAudio& QuibAudio::Instance() {
    static QuibAudio* instance = new QuibAudio();  // lives for the whole run
    return *instance;
}

// Assigns over the one instance, so references to it stay valid. Tracked objects are forgotten but
// not stopped, and the manager's mutes stay as they are.
void QuibAudio::Reset() { Instance() = QuibAudio(); }

presentation::SoundManager* QuibAudio::Manager() { return Bound<presentation::SoundManager>(); }

IQuibAudioData* QuibAudio::Data() { return Bound<IQuibAudioData>(); }

std::string QuibAudio::NameOf(QuibAudioID audioId) {
    IQuibAudioData* data = Data();
    return data ? data->GetAudioName(audioId) : std::string();
}

bool QuibAudio::MainMuted() {
    presentation::SoundManager* manager = Manager();
    // A missing manager counts as muted, so PlayOnTarget and PlayTargetSound start nothing without
    // one.
    return !manager || manager->IsLayerMuted(SoundLayer::Main);
}

void QuibAudio::SetSoundSwitch(bool isOn) {
    if (m_IsOn == isOn) return;
    // Stored before ResumeLayerSound, which reads it. A repeated value has already returned above,
    // so the SDK isn't notified twice of the same state.
    m_IsOn = isOn;
    KitPublishing::MusicPause().PauseGameMusicEventNotification(kMusicPauseAttributes, !isOn,
                                                                MUSIC_PAUSE_CALLER_IN_GAMEPLAY);
    ResumeLayerSound();
}

void QuibAudio::ResumeLayerSound() {
    presentation::SoundManager* manager = Manager();
    if (!manager) return;
    // A layer sounds when both its own switch and the master switch are on. With Music off and the
    // master turned on again, Main is unmuted and Music stays muted; layers already in the wanted
    // state are left alone.
    for (const auto& [layer, on] : m_LayerSwitchDict) {
        const bool muted = manager->IsLayerMuted(layer);
        if (on && m_IsOn) {
            if (muted) manager->UnMuteSoundLayer(layer);
        } else if (!muted) {
            manager->MuteSoundLayer(layer);
        }
    }
}

void QuibAudio::SetLayerEnable(SoundLayer layer, bool isOn) {
    auto it = m_LayerSwitchDict.find(layer);
    if (it == m_LayerSwitchDict.end()) return;
    // Kept even without a manager or with the master switch off: the layer then stays muted, and
    // ResumeLayerSound applies the stored value once the master switch comes on.
    it->second = isOn;
    presentation::SoundManager* manager = Manager();
    if (!manager) return;
    if (isOn && m_IsOn) {
        manager->UnMuteSoundLayer(layer);
    } else {
        manager->MuteSoundLayer(layer);
    }
}

bool QuibAudio::GetLayerEnable(SoundLayer layer) const {
    auto it = m_LayerSwitchDict.find(layer);
    return it == m_LayerSwitchDict.end() || it->second;
}

void QuibAudio::PlayBgMusic(const std::string& musicName) {
    presentation::SoundManager* manager = Manager();
    if (!manager) return;
    // The layer is stopped first, so the new track replaces the old one instead of playing over
    // it.
    manager->StopSoundLayer(SoundLayer::Music);
    manager->PlaySound({musicName}, SoundLayer::Music, true);
}

void QuibAudio::PlayBgMusic(QuibAudioID audioId) { PlayBgMusic(NameOf(audioId)); }

void QuibAudio::StopBgMusic() {
    if (presentation::SoundManager* manager = Manager()) manager->StopSoundLayer(SoundLayer::Music);
}

void QuibAudio::PauseBgMusic(bool pause) {
    presentation::SoundManager* manager = Manager();
    if (!manager) return;
    if (pause) {
        manager->PauseSoundLayer(SoundLayer::Music);
    } else {
        manager->UnPauseSoundLayer(SoundLayer::Music);
    }
}

void QuibAudio::PlaySound(const std::string& soundName, bool loop) {
    if (presentation::SoundManager* manager = Manager())
        manager->PlaySound({soundName}, SoundLayer::Main, loop);
}

void QuibAudio::PlaySound(QuibAudioID audioId, bool loop) { PlaySound(NameOf(audioId), loop); }

void QuibAudio::StopSound() {
    if (presentation::SoundManager* manager = Manager()) manager->StopSoundLayer(SoundLayer::Main);
}

void QuibAudio::StopSound(const std::string& soundName) {
    if (presentation::SoundManager* manager = Manager())
        manager->StopSound({soundName}, SoundLayer::Main);
}

void QuibAudio::StopSound(QuibAudioID audioId) { StopSound(NameOf(audioId)); }

void QuibAudio::PauseSound(bool pause) {
    presentation::SoundManager* manager = Manager();
    if (!manager) return;
    if (pause) {
        manager->PauseSoundLayer(SoundLayer::Main);
    } else {
        manager->UnPauseSoundLayer(SoundLayer::Main);
    }
}

void QuibAudio::Track(eng::SceneObject* target) {
    for (const auto& ref : m_TargetSet)
        if (ref.Get() == target) return;
    m_TargetSet.emplace_back(target);
}

void QuibAudio::Untrack(eng::SceneObject* target) {
    std::erase_if(m_TargetSet, [target](const eng::Ref<eng::SceneObject>& ref) {
        return !ref || ref.Get() == target;
    });
}

// Returns a copy of the live pointers, because StopOnTarget edits m_TargetSet through Untrack
// while StopOnAllTargets loops. The pointers are raw, so use them at once and don't keep them.
std::vector<eng::SceneObject*> QuibAudio::Targets() {
    std::erase_if(m_TargetSet, [](const eng::Ref<eng::SceneObject>& ref) { return !ref; });
    std::vector<eng::SceneObject*> live;
    for (const auto& ref : m_TargetSet) live.push_back(ref.Get());
    return live;
}

void QuibAudio::PlayOnTarget(eng::SceneObject* targetGo, const std::string& soundName, bool loop) {
    // Tested before the load, so a muted or nameless call loads no clip and leaves the object
    // without a new AudioSource.
    if (MainMuted() || !targetGo || soundName.empty()) return;
    std::shared_ptr<eng::AudioClip> clip =
        eng::Resources::Load<eng::AudioClip>("Sounds/" + soundName);
    if (!clip) return;
    eng::AudioSource* source = SourceOf(targetGo);
    if (!source) source = targetGo->AddComponent<eng::AudioSource>();
    source->SetPlayOnCreation(false);
    if (source->Clip() != clip) {
        // The old clip comes off the source before its asset is unloaded; the local shared_ptr
        // keeps the clip object alive until UnloadAsset has had it.
        if (std::shared_ptr<eng::AudioClip> old = source->Clip()) {
            source->SetClip(nullptr);
            eng::Resources::UnloadAsset(*old);
        }
        source->SetClip(clip);
    }
    source->SetLoop(loop);
    source->Play();
    Instance().Track(targetGo);
}

void QuibAudio::PlayOnTarget(eng::SceneObject* targetGo, QuibAudioID audioID, bool loop) {
    PlayOnTarget(targetGo, NameOf(audioID), loop);
}

void QuibAudio::StopOnTarget(eng::SceneObject* targetGo) {
    eng::AudioSource* source = SourceOf(targetGo);
    if (MainMuted() || !source) return;
    if (source->Clip()) {
        source->Stop();
        // With the clip gone, PlayTargetSound has nothing to replay until PlayOnTarget sets a clip
        // again; StopTargetSound leaves the clip in place.
        source->SetClip(nullptr);
    }
    Instance().Untrack(targetGo);
}

void QuibAudio::PauseOnTarget(eng::SceneObject* targetGo, bool pause) {
    eng::AudioSource* source = SourceOf(targetGo);
    if (!source) return;
    if (pause) {
        source->Pause();
    } else {
        source->Resume();
    }
}

void QuibAudio::MuteOnTarget(eng::SceneObject* targetGo, bool mute) {
    if (eng::AudioSource* source = SourceOf(targetGo)) source->SetMute(mute);
}

void QuibAudio::PlayTargetSound(eng::SceneObject* target, bool isLoop) {
    eng::AudioSource* source = SourceOf(target);
    if (MainMuted() || !source) return;
    source->SetLoop(isLoop);
    source->Play();
    Instance().Track(target);
}

void QuibAudio::StopTargetSound(eng::SceneObject* targetGo) {
    if (MainMuted()) return;
    if (eng::AudioSource* source = SourceOf(targetGo)) source->Stop();
    Instance().Untrack(targetGo);
}

void QuibAudio::StopOnAllTargets() {
    for (eng::SceneObject* target : Instance().Targets()) StopOnTarget(target);
}

void QuibAudio::PauseOnAllTargets(bool pause) {
    for (eng::SceneObject* target : Instance().Targets()) PauseOnTarget(target, pause);
}

void QuibAudio::MuteOnAllTargets(bool mute) {
    for (eng::SceneObject* target : Instance().Targets()) MuteOnTarget(target, mute);
}

void QuibAudio::StopAll() {
    StopBgMusic();
    StopSound();
    StopOnAllTargets();
}

void QuibAudio::PauseAll(bool pause) {
    PauseBgMusic(pause);
    PauseSound(pause);
    PauseOnAllTargets(pause);
}

// Works past the switches: m_IsOn and the layer entries keep their values, so GetLayerEnable
// answers as before. Tracked objects are muted on their own sources, even without a manager.
void QuibAudio::MuteAll(bool mute) {
    if (presentation::SoundManager* manager = Manager()) {
        if (mute) {
            manager->MuteAllLayers();
        } else {
            manager->UnMuteAllLayers(true);
        }
    }
    MuteOnAllTargets(mute);
}

}  // namespace kit
