#pragma once
// A part of a scene object. Plain components hold data; behaviours (Behaviour.h) also get the
// frame hooks.
#include <string>

#include "engine/Object.h"

namespace eng {

class SceneObject;
class Transform;

class Component : public Object {
public:
    // The object that owns this component.
    SceneObject* Owner() const { return owner_; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    // Owned by the same object as this component; null when it has none.
    template <class T>
    T* GetComponent() const;

protected:
    Component() = default;

private:
    friend class SceneObject;
    SceneObject* owner_ = nullptr;
};

}  // namespace eng
