#pragma once
// The four looks of the player's gymnast (0 to 3): skin colour, head shape, eyeball and eyebrow
// textures, and each look's outfit. The body settings are not saved: they are applied again
// from the role record's look index wherever the gymnast is shown anew.
#include <array>
#include <string>

#include "engine/Geometry.h"

namespace role {
class QuibRoleEntity;
}

namespace game {

class GameGlobalData;

class ShapingRoleData {
public:
    static constexpr int kLookCount = 4;

    // The game context's (shared with the start module); taken from the kit root on first use.
    GameGlobalData* gameGlobalData = nullptr;
    std::array<eng::Color32, kLookCount> mSkinColor;

    ShapingRoleData();

    // A look index outside 0..3 (a synchronised record may carry one) reads as look 0, warned.
    static int ValidLookIndex(int index, const std::string& where);

    void Load(role::QuibRoleEntity* role, int index) { SetMultiRoleData(role, index); }
    void SetMultiRoleData(role::QuibRoleEntity* role, int index);
    void SetSkinColor(role::QuibRoleEntity* role, int index);
    void SetHeadSize(role::QuibRoleEntity* role, int index);
    void SetEyeball(role::QuibRoleEntity* role, int index);
    void SetEyebrow(role::QuibRoleEntity* role, int index);
    // Takes off accessories and tights, then puts on the look's outfit in order.
    void DistributeDress(role::QuibRoleEntity* role, int index);
    // The body settings of the role record's look.
    void RecoveryCurRoleSet(role::QuibRoleEntity* role);

    static std::string EyeballTexturePath(int index);
    static std::string EyebrowTexturePath(int index);

private:
    // Bound in the game context; null without a context.
    GameGlobalData* GlobalData();
};

}  // namespace game
