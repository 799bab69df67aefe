#include "kit/audio/QuibAudio.h"

#include "kit/audio/IQuibAudioData.h"
#include "kit/core/QuibRoot.h"
#include "presentation/sound/SoundManager.h"

namespace kit {

namespace {

// The bound instance, or null while the game context or its binding is missing.
template <class T>
T* Bound() {
    ioc::Context* context = QuibRoot::Context();
    if (!context || !context->Injection().GetBinding<T>()) return nullptr;
    return context->Injection().GetInstance<T>();
}

}  // namespace

QuibAudio::QuibAudio() {
    m_LayerSwitchDict[presentation::SoundLayer::Main] = true;
    m_LayerSwitchDict[presentation::SoundLayer::Music] = true;
}

QuibAudio& QuibAudio::Instance() {
    static QuibAudio* instance = new QuibAudio();  // lives for the whole run
    return *instance;
}

presentation::SoundManager* QuibAudio::Manager() { return Bound<presentation::SoundManager>(); }

IQuibAudioData* QuibAudio::Data() { return Bound<IQuibAudioData>(); }

void QuibAudio::SetSoundSwitch(bool isOn) {
    if (m_IsOn == isOn) return;
    m_IsOn = isOn;
    ResumeLayerSound();
}

void QuibAudio::ResumeLayerSound() {
    presentation::SoundManager* manager = Manager();
    if (!manager) return;
    for (const auto& [layer, on] : m_LayerSwitchDict) {
        const bool muted = manager->IsLayerMuted(layer);
        if (on && m_IsOn) {
            if (muted) manager->UnMuteSoundLayer(layer);
        } else if (!muted) {
            manager->MuteSoundLayer(layer);
        }
    }
}

void QuibAudio::PlaySound(const std::string& soundName, bool loop) {
    if (presentation::SoundManager* manager = Instance().Manager())
        manager->PlaySound({soundName}, presentation::SoundLayer::Main, loop);
}

void QuibAudio::PlaySound(QuibAudioID audioId, bool loop) {
    IQuibAudioData* data = Instance().Data();
    PlaySound(data ? data->GetAudioName(audioId) : std::string(), loop);
}

void QuibAudio::MuteAll(bool mute) {
    presentation::SoundManager* manager = Instance().Manager();
    if (!manager) return;
    if (mute) {
        manager->MuteAllLayers();
    } else {
        manager->UnMuteAllLayers(true);
    }
}

}  // namespace kit
