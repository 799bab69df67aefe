#pragma once
// Hierarchy helpers reached from a component.
#include "engine/Component.h"
#include "foundation/tree/TransformExtensions.h"

namespace foundation::ComponentExtensions {

template <class T>
ComponentsInSubtreeSequence<T> GetComponentsInSubtree(const eng::Component& component) {
    return TransformExtensions::GetComponentnsInSubtree<T>(component.GetTransform());
}

}  // namespace foundation::ComponentExtensions
