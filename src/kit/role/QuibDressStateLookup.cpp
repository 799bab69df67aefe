/*
 * Supplies a dress state lookup that returns null on each call.
 */
#include "kit/role/QuibRoleDressHolder.h"

namespace role {

const kit::IQuibLockStateModel* BoundDressStateModel() { return nullptr; }

}  // namespace role
