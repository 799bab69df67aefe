#pragma once
// One move of a contest type: its number 1..6, the frames of its animation at which a gesture
// prompt starts, and the animation's frame count. Saved shows keep their moves by these fields.
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/GameTypes.h"

namespace game {

struct ContestStepData {
    ContestType type = ContestType::Flexibility;
    int32_t index = 0;
    std::vector<int32_t> keyFrames;
    int32_t totalFrame = 0;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("index", index);
        v("keyFrames", keyFrames);
        v("totalFrame", totalFrame);
    }

    // "{0}_dance{1:D2}": the state and clip of the move on the role, prop and camera rig.
    std::string GetAnimationName() const;
    // "dancestep/{0}_{1:D2}": the move's icon.
    std::string TexturePath() const { return GetTexturePath(type, index); }
    static std::string GetTexturePath(ContestType type, int32_t index);
    // "{0}_{1:D3}": the move's lock item id and analytics key.
    std::string GetItemID() const;
};

}  // namespace game
