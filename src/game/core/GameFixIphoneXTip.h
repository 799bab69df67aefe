#pragma once
// The layout hook for screens with a notch. The game keeps no safe area
// (GameGlobalData::IsSafeArea), so it moves nothing.
#include "engine/Behaviour.h"

namespace game {

class GameFixIphoneXTip : public eng::Behaviour {
public:
    template <class V>
    void Fields(V& /*v*/) {}

    void OnStarted() override {}
    void SetIphoneXPosY(float /*addY*/) {}
};

}  // namespace game
