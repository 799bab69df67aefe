#pragma once
// The components of an item model that are in use: on the model and its descendants whose
// objects are active within the model, in hierarchy order. Only the model's own subtree counts,
// not its parents: a character hidden for the moment (the title keeps her out of sight) is
// dressed exactly as a shown one.
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace role {

template <class T>
void CollectModelComponents(const eng::SceneObject& object, std::vector<T*>& found) {
    if (!object.ActiveSelf()) return;
    for (T* component : object.GetComponents<T>()) found.push_back(component);
    for (const eng::Transform* child : object.GetTransform().Children())
        CollectModelComponents(*child->Owner(), found);
}

template <class T>
std::vector<T*> ModelComponents(const eng::SceneObject& model) {
    std::vector<T*> found;
    CollectModelComponents(model, found);
    return found;
}

}  // namespace role
