#pragma once
// The audio types and asset kinds (sounds, mixers), registered by RegisterEngine.
namespace meta {
class Registry;
}

namespace eng {

void RegisterAudio(meta::Registry& registry);

}  // namespace eng
