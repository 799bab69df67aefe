#pragma once
// Moves an object and everything under it onto one of the game's rendering layers.
#include "engine/Transform.h"
#include "game/core/GameTypes.h"
#include "kit/base/QuibTransformExtensions.h"

namespace game {

class GameTramsformLayerExtensions {
public:
    static void SetSelfAndChildLayer(eng::Transform& transform, GameLayerID layer) {
        kit::QuibTransformExtensions::SetSelfAndChildLayer(transform, static_cast<int>(layer));
    }
};

}  // namespace game
