#pragma once
// Pre-order visit of a hierarchy: the node, then its children in index order, recursively.
#include <functional>

#include "engine/Transform.h"

namespace foundation::TreeVisitor {

// Every node is visited: the visitor's result does not stop or prune the walk. A missing visitor
// is an invalid argument.
void Visit(eng::Transform& node, const std::function<bool(eng::Transform&)>& visitor);

}  // namespace foundation::TreeVisitor
