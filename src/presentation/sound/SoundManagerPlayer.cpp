/*
 * Turns a clip path and a layer into a playing audio source and ends timed loops. PlaySound and
 * PlayTimedSound both take an entry from FindFreeAudioSource and hand it to Start, which sets the
 * clip and plays it. Timed loops are also kept in _continuosLooping, keyed by clip path, where
 * Tick checks their end. That map holds plain pointers to entries owned by _layers.
 */
#include "presentation/sound/SoundManagerPlayer.h"

#include "engine/Console.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "kernel/app/GameApplication.h"

namespace presentation {

void SoundManagerPlayer::OnCreated() {
    for (SoundLayer layer : kSoundLayers) _layers[layer];
    masterMixer = kernel::GameApplication::LoadFrameworkResource<eng::AudioMixer>(kMixerName);
    if (!masterMixer && eng::Resources::Exists(kMixerName)) {
        masterMixer = eng::Resources::Load<eng::AudioMixer>(kMixerName);
    }
}

SoundManagerPlayer::SoundManagerClip& SoundManagerPlayer::PlaySound(const std::string& clipName,
                                                                    SoundLayer layer,
                                                                    bool isLooping) {
    SoundManagerClip& entry = FindFreeAudioSource(layer, clipName);
    Start(entry, clipName, isLooping);
    return entry;
}

SoundManagerPlayer::SoundManagerClip& SoundManagerPlayer::PlayTimedSound(
    const std::string& clipName, SoundLayer layer, float timeToPlay) {
    // The lookup is by clip alone, so a loop running on another layer is the one extended and
    // `layer` goes unused. The end counts from now: 5 seconds asked at time 10 gives 15, and 5
    // more asked at 12 gives 17, not 20.
    if (auto running = _continuosLooping.find(clipName); running != _continuosLooping.end()) {
        running->second->_playUntil = eng::Time::GameTime() + timeToPlay;
        return *running->second;
    }
    SoundManagerClip& entry = FindFreeAudioSource(layer, clipName);
    Start(entry, clipName, true);
    entry._playUntil = eng::Time::GameTime() + timeToPlay;
    // Recorded after Start, because Start removes every timed loop that points to this entry.
    _continuosLooping[clipName] = &entry;
    return entry;
}

void SoundManagerPlayer::Tick() {
    const float now = eng::Time::GameTime();
    for (auto it = _continuosLooping.begin(); it != _continuosLooping.end();) {
        SoundManagerClip& entry = *it->second;
        eng::AudioSource* source = entry._audiSource.Get();
        // The comparison is strict, so a loop whose end equals the current time runs until a later
        // tick.
        if (entry._playUntil < now || !source || !source->IsPlaying()) {
            if (source) source->Stop();
            it = _continuosLooping.erase(it);
        } else {
            ++it;
        }
    }
}

SoundManagerPlayer::SoundManagerClip& SoundManagerPlayer::FindFreeAudioSource(
    SoundLayer layer, const std::string& clipName) {
    Entries& entries = _layers[layer];
    SoundManagerClip* sameClip = nullptr;
    for (const auto& entry : entries) {
        if (entry->_audioClipPath == clipName) sameClip = entry.get();
        const eng::AudioSource* source = entry->_audiSource.Get();
        if (source && !source->IsPlaying() && !entry->_isPaused) return *entry;
    }
    // Every entry is busy: a clip that still plays starts again where it plays instead of
    // overlapping itself.
    if (sameClip) return *sameClip;

    auto* source = Owner()->AddComponent<eng::AudioSource>();
    if (auto group = LayerGroup(layer)) source->SetOutputGroup(std::move(group));
    source->SetPlayOnCreation(false);
    auto entry = std::make_unique<SoundManagerClip>();
    entry->_audiSource = source;
    // The list owns entries through pointers, so growing it moves none of them, and the references
    // and loop pointers handed out stay valid.
    entries.push_back(std::move(entry));
    return *entries.back();
}

void SoundManagerPlayer::Start(SoundManagerClip& entry, const std::string& clipName,
                               bool isLooping) {
    // Without this, the end of an old timed loop would make Tick stop whatever the entry plays
    // next.
    std::erase_if(_continuosLooping, [&](const auto& loop) { return loop.second == &entry; });
    entry._audioClipPath = clipName;
    entry._isPaused = false;
    eng::AudioSource* source = entry._audiSource.Get();
    if (!source) return;
    // A clip that is not there leaves the source without one, which plays nothing.
    source->SetClip(eng::Resources::Exists(clipName)
                        ? eng::Resources::Load<eng::AudioClip>(clipName)
                        : nullptr);
    source->SetLoop(isLooping);
    source->Play();
}

// Null, for no mixer or no matching group, leaves the new source's output group unset; of several
// matches the first is used.
std::shared_ptr<eng::AudioMixerGroup> SoundManagerPlayer::LayerGroup(SoundLayer layer) const {
    if (!masterMixer) return nullptr;
    auto groups = masterMixer->FindGroups(SoundLayerName(layer));
    if (groups.empty()) return nullptr;
    eng::Console::Log("SetAudioGroup to: " + groups.front()->Name());
    return groups.front();
}

}  // namespace presentation
