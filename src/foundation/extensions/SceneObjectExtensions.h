#pragma once
// Finding, adding and changing components and layers on scene objects. A missing object fails
// the call (std::invalid_argument).
#include <stdexcept>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace foundation::SceneObjectExtensions {

namespace detail {
inline eng::SceneObject& Required(eng::SceneObject* object, const char* call) {
    if (!object) throw std::invalid_argument(std::string(call) + " needs a scene object");
    return *object;
}
}  // namespace detail

// The object's first T, or a new T added to it when it has none.
// Owned by the world, as a component of the object.
template <class T>
T* AddMissingComponent(eng::SceneObject* object) {
    eng::SceneObject& o = detail::Required(object, "AddMissingComponent");
    if (T* found = o.GetComponent<T>()) return found;
    return o.AddComponent<T>();
}

// The first behaviour of the object, in component order, that is a T (a class it derives from
// or an interface it implements); null when none is.
// Owned by the world, as a component of the object; null when it has none.
template <class T>
T* GetComponentOrInterface(eng::SceneObject* object) {
    eng::SceneObject& o = detail::Required(object, "GetComponentOrInterface");
    for (const auto& component : o.Components()) {
        auto* behaviour = dynamic_cast<eng::Behaviour*>(component.get());
        if (T* found = behaviour ? dynamic_cast<T*>(behaviour) : nullptr) return found;
    }
    return nullptr;
}

// The first T of each direct child that has one, in child order; grandchildren are not looked at.
template <class T>
std::vector<T*> GetComponentsInImmediateChildren(eng::SceneObject* object) {
    eng::SceneObject& o = detail::Required(object, "GetComponentsInImmediateChildren");
    std::vector<T*> found;
    for (const eng::Transform* child : o.GetTransform().Children()) {
        if (T* t = child->Owner()->GetComponent<T>()) found.push_back(t);
    }
    return found;
}

// Owned by the world; null when no child has one.
template <class T>
T* GetComponentInImmediateChildren(eng::SceneObject* object) {
    const std::vector<T*> found = GetComponentsInImmediateChildren<T>(object);
    return found.empty() ? nullptr : found.front();
}

// Sets the layer of the object and of every object below it, each once.
void MoveToLayer(eng::SceneObject* object, int layer);

// Marks the object to survive scene loads; returns it.
// Owned by the world, as before the call.
eng::SceneObject* PersistAcrossScenes(eng::SceneObject* object);

}  // namespace foundation::SceneObjectExtensions
