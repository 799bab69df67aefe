#pragma once
// Lookups, walks and text dumps over the transform hierarchy. Names compare exactly (ordinal,
// case-sensitive).
#include <string>
#include <string_view>

#include "engine/Transform.h"
#include "foundation/tree/TreeSequences.h"

namespace foundation::TransformExtensions {

// The top-most ancestor; the transform itself when it has no parent.
eng::Transform& GetRoot(eng::Transform& transform);
inline ChildrenSequence GetChildren(eng::Transform& transform) {
    return ChildrenSequence(transform);
}

// The transform itself when its name matches; otherwise, when recursive, the first match of a
// depth-first search (each child before its own children, children by index); otherwise null.
eng::Transform* FindNode(eng::Transform& transform, std::string_view name, bool recursive);

// One line per node from the root down to the transform, each one tab deeper: "Root\n\tBody\n".
std::string GetPath(const eng::Transform& transform);

inline SubtreeSequence SelectSubtree(eng::Transform& transform) {
    return SubtreeSequence(transform);
}
inline SubtreeSequence DFS(eng::Transform& transform) { return SubtreeSequence(transform); }

template <class T>
ComponentsInSubtreeSequence<T> GetComponentnsInSubtree(eng::Transform& transform) {
    return ComponentsInSubtreeSequence<T>(transform);
}

// Asks the engine to destroy every child's object; the children stay listed until the frame ends.
// Returns the transform, so calls can be chained.
eng::Transform& RemoveAllChildren(eng::Transform& transform);

// Copies local position, rotation and scale from `other`'s hierarchy onto this one, node by node;
// below a pair whose child counts differ nothing more is copied.
void AlignLocalTo(eng::Transform& transform, const eng::Transform& other);

}  // namespace foundation::TransformExtensions
