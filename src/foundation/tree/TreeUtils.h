#pragma once
// The Euler tour of a hierarchy: a node, then for each child the child's tour and the node again,
// so a tree of n nodes gives 2n - 1 entries.
#include <vector>

#include "engine/Transform.h"

namespace foundation::TreeUtils {

std::vector<eng::Transform*> GetEulerianPath(eng::Transform& root);
// Appends the tour of the node's subtree.
void EulerTour(std::vector<eng::Transform*>& path, eng::Transform& node);

}  // namespace foundation::TreeUtils
