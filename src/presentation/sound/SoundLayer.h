#pragma once
// The two sound layers. Their value names are part of the saved mute keys and pick the layers'
// groups of the mixer, so they must not change.
#include <array>
#include <cstdint>
#include <string>

namespace presentation {

enum class SoundLayer : int32_t { Music = 0, Main = 1 };

// Every layer, in enumeration order.
inline constexpr std::array<SoundLayer, 2> kSoundLayers{SoundLayer::Music, SoundLayer::Main};

inline const char* SoundLayerName(SoundLayer layer) {
    return layer == SoundLayer::Music ? "Music" : "Main";
}

// The preference key of the layer's saved mute: 1 muted, 0 (or missing) unmuted.
inline std::string SoundMuteKey(SoundLayer layer) {
    return std::string("soundMute/") + SoundLayerName(layer);
}

}  // namespace presentation
