/*
 * Keeps the mute and pause state of the layers and applies it to the audio sources held by a
 * player object. A play request resolves its sound list to one path, hands that to the player and
 * then gives the returned entry the layer's state. Operations on a whole layer walk its entries,
 * an empty list when there is no player. The state and the player reference are static, so a
 * change made through one instance is seen by the others, and another Init resets them for all.
 */
#include "presentation/sound/SoundManager.h"

#include <algorithm>

#include "data/prefs/QxPlayerPrefs.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "presentation/sound/SoundMapping.h"

namespace presentation {

eng::Ref<SoundManagerPlayer> SoundManager::_player;
std::map<SoundLayer, bool> SoundManager::channelMute;
std::map<SoundLayer, bool> SoundManager::channelPaused;

void SoundManager::Init() {
    channelMute.clear();
    channelPaused.clear();
    for (SoundLayer layer : kSoundLayers) {
        // Only a stored 1 means muted; a missing key reads as 0 and leaves the layer audible.
        channelMute[layer] = data::QxPlayerPrefs::GetValue(SoundMuteKey(layer), 0) == 1;
        channelPaused[layer] = false;
    }
    // The object survives scene loads, so a repeated Init finds it by name instead of making a
    // second one. An object found without the component gets one below.
    eng::SceneObject* object = eng::World::Current().FindByName(SoundManagerPlayer::kObjectName);
    if (!object) {
        object = eng::SceneObject::Create(SoundManagerPlayer::kObjectName);
        object->DontDestroyOnLoad();
    }
    SoundManagerPlayer* player = object->GetComponent<SoundManagerPlayer>();
    _player = player ? player : object->AddComponent<SoundManagerPlayer>();
    // Sent last, so a listener can play sounds at once with the saved mutes and the player in
    // place.
    soundManagerReadySignal->Dispatch();
}

void SoundManager::PlaySound(const std::vector<std::string>& soundList, SoundLayer layer,
                             bool isLooping) {
    const std::string path = SoundMapping::GetSoundClipPathForEventType(soundList);
    // The path is empty when the list gives no clip, and the reference is null once the player's
    // object is gone; either way the request is dropped.
    if (path.empty() || !_player) return;
    ApplyLayerState(_player->PlaySound(path, layer, isLooping), layer);
}

void SoundManager::PlayTimedSound(const std::vector<std::string>& soundList, SoundLayer layer,
                                  float timeToPlay) {
    const std::string path = SoundMapping::GetSoundClipPathForEventType(soundList);
    if (path.empty() || !_player) return;
    ApplyLayerState(_player->PlayTimedSound(path, layer, timeToPlay), layer);
}

void SoundManager::StopSound(const std::vector<std::string>& soundList, SoundLayer layer) {
    for (const auto& entry : Entries(layer)) {
        const bool listed = std::ranges::any_of(soundList, [&](const std::string& name) {
            // Entries are matched by path, so each listed name is turned into its path before
            // comparing.
            return entry->_audioClipPath == SoundMapping::GetSoundClipPathForEventType(name);
        });
        if (eng::AudioSource* source = entry->_audiSource.Get(); listed && source) source->Stop();
    }
}

bool SoundManager::IsClipPlaying(const std::string& clipName, SoundLayer layer) const {
    return std::ranges::any_of(Entries(layer), [&](const auto& entry) {
        const eng::AudioSource* source = entry->_audiSource.Get();
        return source && source->Clip() && entry->_audioClipPath == clipName && source->IsPlaying();
    });
}

void SoundManager::StopSoundLayer(SoundLayer layer) {
    for (const auto& entry : Entries(layer)) {
        if (eng::AudioSource* source = entry->_audiSource.Get()) source->Stop();
    }
}

void SoundManager::StartSoundLayer(SoundLayer layer) {
    for (const auto& entry : Entries(layer)) {
        if (eng::AudioSource* source = entry->_audiSource.Get()) source->Play();
    }
}

void SoundManager::MuteSoundLayer(SoundLayer layer) { SetLayerMute(layer, true); }

void SoundManager::UnMuteSoundLayer(SoundLayer layer) { SetLayerMute(layer, false); }

void SoundManager::MuteAllLayers() {
    for (SoundLayer layer : kSoundLayers) MuteSoundLayer(layer);
}

void SoundManager::UnMuteAllLayers(bool) {
    for (SoundLayer layer : kSoundLayers) UnMuteSoundLayer(layer);
}

void SoundManager::PauseSoundLayer(SoundLayer layer) {
    channelPaused[layer] = true;
    for (const auto& entry : Entries(layer)) {
        eng::AudioSource* source = entry->_audiSource.Get();
        // Sources that are not playing are passed over with their mark untouched, so unpausing
        // does not start sounds that had already ended.
        if (!source || !source->IsPlaying()) continue;
        source->Pause();
        entry->_isPaused = true;
    }
}

void SoundManager::UnPauseSoundLayer(SoundLayer layer) {
    channelPaused[layer] = false;
    for (const auto& entry : Entries(layer)) {
        if (!entry->_isPaused) continue;
        // Cleared even if the source is gone, so the mark cannot carry over to a later unpause.
        entry->_isPaused = false;
        if (eng::AudioSource* source = entry->_audiSource.Get()) source->Resume();
    }
}

void SoundManager::PauseAllLayers() {
    for (SoundLayer layer : kSoundLayers) PauseSoundLayer(layer);
}

void SoundManager::UnPauseAllLayers() {
    for (SoundLayer layer : kSoundLayers) UnPauseSoundLayer(layer);
}

bool SoundManager::IsLayerMuted(SoundLayer layer) const {
    const auto found = channelMute.find(layer);
    // A layer with no record, as before Init, counts as unmuted; find avoids inserting one.
    return found != channelMute.end() && found->second;
}

const SoundManagerPlayer::Entries& SoundManager::Entries(SoundLayer layer) {
    // A static empty list gives the returned reference something lasting to point to when there is
    // no player.
    static const SoundManagerPlayer::Entries none;
    return _player ? _player->LayerEntries(layer) : none;
}

void SoundManager::ApplyLayerState(SoundManagerPlayer::SoundManagerClip& entry, SoundLayer layer) {
    eng::AudioSource* source = entry._audiSource.Get();
    if (!source) return;
    source->SetMute(channelMute[layer]);
    // The clip has already been started, so it is paused here and marked; without the mark
    // UnPauseSoundLayer would skip it and it would stay paused.
    if (channelPaused[layer]) {
        source->Pause();
        entry._isPaused = true;
    }
}

// Changes the live sources, the state for later plays and the saved preference together. Muting
// Music, for example, stores 1 under "soundMute/Music". Without a player the loop does nothing,
// but the mute is still recorded and saved. Each call saves, so muting all layers saves once per
// layer.
void SoundManager::SetLayerMute(SoundLayer layer, bool muted) {
    for (const auto& entry : Entries(layer)) {
        if (eng::AudioSource* source = entry->_audiSource.Get()) source->SetMute(muted);
    }
    channelMute[layer] = muted;
    data::QxPlayerPrefs::SetValue(SoundMuteKey(layer), muted ? 1 : 0);
    data::QxPlayerPrefs::Save();
}

}  // namespace presentation
