/*
 * Finds the make-up control by its registered name at each call and holds no link to its class.
 */
#include "game/core/IMakeupRoleControl.h"

#include "meta/Registry.h"

namespace game {

std::shared_ptr<IMakeupRoleControl> IMakeupRoleControl::Create() {
    const meta::TypeInfo* type = meta::Registry::Global().FindByName(kTypeName);
    return type ? type->CreateShared<IMakeupRoleControl>() : nullptr;
}

}  // namespace game
