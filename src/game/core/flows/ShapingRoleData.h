#pragma once
// The body settings of the four role-select looks (skin colour, head shape, eyeballs, eyebrows)
// and their outfits, applied to any character.
#include <array>

#include "engine/Math.h"

namespace role {
class QuibRoleEntity;
}

namespace game {

class GameGlobalData;

class ShapingRoleData {
public:
    static constexpr int kLookCount = 4;

    ShapingRoleData();

    // Not owned: the kit root's, taken on first use when not set.
    GameGlobalData* gameGlobalData = nullptr;
    std::array<eng::Color, kLookCount> mSkinColor;

    void Load(role::QuibRoleEntity* role, int index) { SetMultiRoleData(role, index); }
    void SetMultiRoleData(role::QuibRoleEntity* role, int index);
    void SetSkinColor(role::QuibRoleEntity* role, int index);
    void SetHeadSize(role::QuibRoleEntity* role, int index);
    void SetEyeball(role::QuibRoleEntity* role, int index);
    void SetEyebrow(role::QuibRoleEntity* role, int index);
    // The look's outfit, after taking off accessories and tights.
    void DistributeDress(role::QuibRoleEntity* role, int index);
    // The body settings of the look saved in the role record (no outfit).
    void RecoveryCurRoleSet(role::QuibRoleEntity* role);
};

}  // namespace game
