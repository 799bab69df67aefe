#pragma once
// Turns its object steadily about one axis, in world or its own space.
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace eng {
class Transform;
}

namespace kit {

class QuibTransformRotate : public eng::Behaviour {
public:
    enum class AroundAxis : int { Non = 0, X = 1, Y = 2, Z = 3 };
    enum class Space : int { World = 0, Self = 1 };

    float speed = 10;  // degrees per second
    AroundAxis axis = AroundAxis::Y;
    Space relativeTo = Space::World;

    template <class V>
    void Fields(V& v) {
        v("speed", speed);
        v("axis", axis);
        v("relativeTo", relativeTo);
    }

    // Turns `transform` by the Euler angles (degrees) about the axes of `space`.
    static void RotateBy(eng::Transform& transform, eng::Vector3 eulerAngles, Space space);

    void Tick() override;
};

}  // namespace kit
