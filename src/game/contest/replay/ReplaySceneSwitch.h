#pragma once
// The way between the map and the replay scene, which goes round the kit's scene switch (no
// transition, no interstitial, the scene module kept): the cached UI camera and canvas are
// forgotten, as a switch does, the scene left is unloaded, "Empty" takes its place while
// unreferenced assets are released, and the next scene is loaded. Touch is the caller's.
#include <string>

#include "engine/Routine.h"

namespace game {

class ReplaySceneSwitch {
public:
    // Ends when `to` has loaded.
    static eng::Routine Switch(std::string from, std::string to);
};

}  // namespace game
