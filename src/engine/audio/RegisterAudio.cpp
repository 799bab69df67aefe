/*
 * Registers the audio component types and ties each audio file suffix to its loader.
 */
#include "engine/audio/RegisterAudio.h"

#include "engine/AssetKinds.h"
#include "engine/EngineJson.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace eng {

void RegisterAudio(meta::Registry& registry) {
    registry.Type<AudioSource>().Base<Behaviour>();
    registry.Type<AudioListener>().Base<Behaviour>();
    // Clips and mixers are assets, so they get a loader by suffix here instead of a Behaviour
    // type.
    AssetKinds::Add(".sound.json", AudioClip::Load);
    AssetKinds::Add(".mixer.json", AudioMixer::Load);
}

}  // namespace eng
