/*
 * Turns lowest-common-ancestor queries into range-minimum searches over an Euler tour. The
 * constructor walks the tree once and fills the three members, which later calls only read, so a
 * finder keeps answering for the tree as it stood at construction.
 */
#include "foundation/tree/LCAFinder.h"

#include <algorithm>

namespace foundation {

LCAFinder::LCAFinder(eng::Transform& root) : nodes_{&root} { Tour(0); }

void LCAFinder::Tour(int number) {
    eng::Transform* node = nodes_[static_cast<std::size_t>(number)];
    nodeIndex_.emplace(node, NodeRegistry{node, static_cast<int>(eulerianPath_.size())});
    for (std::size_t c = 0;; ++c) {
        // Written on entry and again after each child returns, so the stretch of tour between two
        // siblings passes through their parent.
        eulerianPath_.push_back(number);
        if (c == node->ChildCount()) break;
        nodes_.push_back(node->GetChild(c));
        Tour(static_cast<int>(nodes_.size()) - 1);
    }
}

std::vector<eng::Transform*> LCAFinder::EulerianPath() const {
    std::vector<eng::Transform*> path;
    path.reserve(eulerianPath_.size());
    for (const int number : eulerianPath_) path.push_back(nodes_[static_cast<std::size_t>(number)]);
    return path;
}

eng::Transform* LCAFinder::FindLCA(const eng::Transform* a, const eng::Transform* b) const {
    const auto ia = nodeIndex_.find(a);
    const auto ib = nodeIndex_.find(b);
    if (ia == nodeIndex_.end() || ib == nodeIndex_.end()) return nullptr;
    if (a == b) return ia->second.transform;
    // The scan can leave out hi because an ancestor is first visited before its descendants. For a
    // root with leaves A and B the tour is 0 1 0 2 0, the first visits are 1 and 3, and the
    // scanned entries 1, 0 give the root.
    const auto [lo, hi] = std::minmax(ia->second.firstVisitIndex, ib->second.firstVisitIndex);
    const auto first = eulerianPath_.begin();
    const int lowest = *std::min_element(first + lo, first + hi);
    return nodes_[static_cast<std::size_t>(lowest)];
}

eng::Transform* LCAFinder::FindLCA(const std::vector<eng::Transform*>& nodes) const {
    if (nodes.empty()) return nullptr;
    if (nodes.size() == 1) return nodes.front();
    eng::Transform* lca = nodes.front();
    for (std::size_t i = 1; i < nodes.size() && lca; ++i) lca = FindLCA(lca, nodes[i]);
    return lca;
}

}  // namespace foundation
