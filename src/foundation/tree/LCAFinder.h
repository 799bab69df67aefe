#pragma once
// Lowest common ancestors in one hierarchy. Construction numbers the nodes in pre-order (so every
// ancestor has a smaller number than its descendants) and records the Euler tour; a query scans
// the tour between the two nodes' first visits for the smallest number. Nothing else is
// precomputed, so a query is linear in the distance between the two first visits.
#include <unordered_map>
#include <vector>

#include "engine/Transform.h"

namespace foundation {

class LCAFinder {
public:
    struct NodeRegistry {
        eng::Transform* transform;
        int firstVisitIndex;  // position of the node's first entry in the tour
    };

    explicit LCAFinder(eng::Transform& root);

    // Null when either node is not in the tree (or is null).
    // Owned by the world; null when the two share no ancestor.
    eng::Transform* FindLCA(const eng::Transform* a, const eng::Transform* b) const;
    // Folded from the left; null for an empty list, the node itself for a list of one.
    // Owned by the world.
    eng::Transform* FindLCA(const std::vector<eng::Transform*>& nodes) const;

    // The tour as transforms, copied (clang 14 cannot build libstdc++ 12's views).
    std::vector<eng::Transform*> EulerianPath() const;

private:
    void Tour(int number);

    std::vector<int> eulerianPath_;
    std::vector<eng::Transform*> nodes_;
    std::unordered_map<const eng::Transform*, NodeRegistry> nodeIndex_;
};

}  // namespace foundation
