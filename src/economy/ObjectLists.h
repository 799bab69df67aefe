#pragma once
// Lists of scene objects that views show and hide together.
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace economy {

// Sets every listed object that is still there active or inactive.
void SetAllActive(const std::vector<eng::Ref<eng::SceneObject>>& objects, bool active);

}  // namespace economy
