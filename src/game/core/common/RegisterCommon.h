#pragma once
// Registers the game's shared pieces: achievements, lockable item states, animator helpers, the
// cinema switch, the first-run signals, transitions and the camera rig.
namespace meta {
class Registry;
}

namespace game {

void RegisterCommon(meta::Registry& registry);

}  // namespace game
