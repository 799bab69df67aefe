#pragma once
// Position and layer edits on transforms.
#include "engine/Math.h"

namespace eng {
class Transform;
}

namespace kit {

class QuibTransformExtensions {
public:
    // One component of the world position, keeping the other two.
    static void Set_X(eng::Transform& trans, float x);
    static void Set_Y(eng::Transform& trans, float y);
    static void Set_Z(eng::Transform& trans, float z);
    static void SetLocal_X(eng::Transform& trans, float x);
    static void SetLocal_Y(eng::Transform& trans, float y);
    static void SetLocal_Z(eng::Transform& trans, float z);

    static void Add(eng::Transform& trans, eng::Vector3 add);
    static void Add_X(eng::Transform& trans, float x);
    static void Add_Y(eng::Transform& trans, float y);
    static void Add_Z(eng::Transform& trans, float z);
    static void AddLocal(eng::Transform& trans, eng::Vector3 offset);
    static void AddLocal_X(eng::Transform& trans, float x);
    static void AddLocal_Y(eng::Transform& trans, float y);
    static void AddLocal_Z(eng::Transform& trans, float z);

    // Every descendant's object, depth first in child order; not the target's own.
    static void SetChildLayer(eng::Transform& target, int layer);
    static void SetSelfAndChildLayer(eng::Transform& target, int layer);
    // Destroys every child's object at the end of the frame.
    static void RemoveAllChildren(eng::Transform& target);
};

}  // namespace kit
