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
    SceneObject* Owner() const { return owner_; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    template <class T>
    T* GetComponent() const;

protected:
    Component() = default;

private:
    friend class SceneObject;
    SceneObject* owner_ = nullptr;
};

}  // namespace eng
