/*
 * Builds the Euler tour by recursion into one shared vector; a root with leaves A and B gives
 * root, A, root, B, root.
 */
#include "foundation/tree/TreeUtils.h"

namespace foundation::TreeUtils {

std::vector<eng::Transform*> GetEulerianPath(eng::Transform& root) {
    std::vector<eng::Transform*> path;
    EulerTour(path, root);
    return path;
}

void EulerTour(std::vector<eng::Transform*>& path, eng::Transform& node) {
    path.push_back(&node);
    for (eng::Transform* child : node.Children()) {
        EulerTour(path, *child);
        path.push_back(&node);
    }
}

}  // namespace foundation::TreeUtils
