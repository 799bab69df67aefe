#pragma once
// The make-up of a character as the start-up needs it, so that core applies the saved make-up
// without naming the styling activities: they register their control as "game::MakeupRoleControl",
// implementing this.
#include <memory>

#include "game/core/MakeupRoleData.h"

namespace role {
class QuibRoleEntity;
}

namespace game {

class IMakeupRoleControl {
public:
    static constexpr const char* kTypeName = "game::MakeupRoleControl";

    // A new control of the registered type; null when the styling activities registered none.
    static std::shared_ptr<IMakeupRoleControl> Create();

    virtual ~IMakeupRoleControl() = default;
    // Binds the character (whose "nailRoot" child must be in place) and its make-up record.
    virtual void SetRole(role::QuibRoleEntity* role, MakeupRoleData& data) = 0;
    virtual void SetRoleItem(const MakeupRoleItemData& entry) = 0;
    // Every entry of the record in list order, then its hair colour.
    virtual void Load() = 0;
    virtual void SetHairColor(role::QuibRoleEntity* role, int index) = 0;
};

}  // namespace game
