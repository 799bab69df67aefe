#pragma once
// Making a scene object for a component.
#include <string>

#include "engine/SceneObject.h"
#include "meta/TypeName.h"

namespace foundation::ComponentUtils {

// A new object named `name` (T's short type name when empty) holding a new T, marked to survive
// scene loads when `survive` is set; returns the T.
// Owned by the world, on a new object of its own.
template <class T>
T* CreateComponentObject(bool survive, std::string name = {}) {
    if (name.empty()) name = std::string(meta::ShortTypeName(meta::FullTypeName<T>()));
    eng::SceneObject* object = eng::SceneObject::Create(std::move(name));
    T* component = object->AddComponent<T>();
    if (survive) object->DontDestroyOnLoad();
    return component;
}

}  // namespace foundation::ComponentUtils
