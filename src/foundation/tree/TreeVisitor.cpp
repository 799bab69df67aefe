#include "foundation/tree/TreeVisitor.h"

#include <stdexcept>

namespace foundation::TreeVisitor {

namespace {
void Walk(eng::Transform& node, const std::function<bool(eng::Transform&)>& visitor) {
    visitor(node);
    // By index, so a visitor that changes the hierarchy cannot leave the walk on a stale list.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Walk(*node.GetChild(i), visitor);
}
}  // namespace

void Visit(eng::Transform& node, const std::function<bool(eng::Transform&)>& visitor) {
    if (!visitor) throw std::invalid_argument("TreeVisitor::Visit needs a visitor");
    Walk(node, visitor);
}

}  // namespace foundation::TreeVisitor
