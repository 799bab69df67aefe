#pragma once
// Copying a hierarchy.
#include "engine/Transform.h"

namespace foundation::TreeOperations {

// The transform of a new copy of the transform's object and its whole subtree, made at the top of
// the scene; with keepName the copy is named as the original, otherwise it keeps the name the
// engine gives copies. Null for a missing transform, or when the engine cannot copy the object.
// Owned by the world, with the copied object.
eng::Transform* Clone(const eng::Transform* transform, bool keepName);

}  // namespace foundation::TreeOperations
