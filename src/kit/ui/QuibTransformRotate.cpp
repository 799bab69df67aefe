/*
 * Adds a small turn on each tick, sized by the frame time so that the speed does not depend on the
 * frame rate.
 */
#include "kit/ui/QuibTransformRotate.h"

#include "engine/Time.h"
#include "engine/Transform.h"

namespace kit {

void QuibTransformRotate::RotateBy(eng::Transform& transform, eng::Vector3 eulerAngles,
                                   Space space) {
    const eng::Quaternion turn = eng::Quaternion::Euler(eulerAngles);
    if (space == Space::Self) {
        // The operand order picks the space: the turn on the right acts about the object's own
        // axes, on the left about the world's.
        transform.SetLocalRotation(transform.LocalRotation() * turn);
    } else {
        transform.SetRotation(turn * transform.Rotation());
    }
}

void QuibTransformRotate::Tick() {
    // At speed 10, a frame of 0.02 s turns 0.2 degrees.
    const float angle = speed * eng::Time::FrameTime();
    eng::Vector3 euler{};
    switch (axis) {
        case AroundAxis::X:
            euler.x = angle;
            break;
        case AroundAxis::Y:
            euler.y = angle;
            break;
        case AroundAxis::Z:
            euler.z = angle;
            break;
        default:
            return;
    }
    RotateBy(GetTransform(), euler, relativeTo);
}

}  // namespace kit
