#pragma once
// Replaces one of a transform's local Euler angles.
#include "engine/Transform.h"

namespace kit {

class QBEulerAngles {
public:
    static void Set_Z(eng::Transform& trans, float z) {
        eng::Vector3 angles = trans.LocalEulerAngles();
        angles.z = z;
        trans.SetLocalEulerAngles(angles);
    }
};

}  // namespace kit
