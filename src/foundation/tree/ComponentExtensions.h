#pragma once
// Hierarchy helpers reached from a component.
#include <stdexcept>

#include "engine/Component.h"
#include "foundation/extensions/SceneObjectExtensions.h"
#include "foundation/tree/TransformExtensions.h"

namespace foundation::ComponentExtensions {

template <class T>
ComponentsInSubtreeSequence<T> GetComponentsInSubtree(const eng::Component& component) {
    return TransformExtensions::GetComponentnsInSubtree<T>(component.GetTransform());
}

// Marks the component's object to survive scene loads; returns the component. A missing
// component fails the call (std::invalid_argument).
// Owned by the world, as before the call.
template <class T>
T* PersistAcrossScenes(T* component) {
    if (!component) throw std::invalid_argument("PersistAcrossScenes needs a component");
    SceneObjectExtensions::PersistAcrossScenes(component->Owner());
    return component;
}

}  // namespace foundation::ComponentExtensions
