#pragma once
// Text dump of a hierarchy such as a character's skeleton.
#include <string>

#include "engine/Transform.h"

namespace foundation::SkeletonUtils {

// One line per node, " name\n" behind one tab per level of depth, children in index order (equal
// names included): " Root\n\t Arm\n".
std::string PrintSkeleton(const eng::Transform& root);

}  // namespace foundation::SkeletonUtils
