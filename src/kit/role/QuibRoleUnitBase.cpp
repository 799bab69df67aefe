/*
 * Stores the owner that RoleOwner later hands out.
 */
#include "kit/role/QuibRoleUnitBase.h"

#include "kit/role/QuibRoleEntity.h"

namespace role {

void QuibRoleUnitBase::Init(QuibRoleEntity* owner) { owner_ = owner; }

}  // namespace role
