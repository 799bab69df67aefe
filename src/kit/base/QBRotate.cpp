/*
 * Turns the object a little each tick, scaled by the frame's length.
 */
#include "kit/base/QBRotate.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace kit {

void QBRotate::Tick() {
    // With speed 90 and a frame of 0.02 seconds the step is 1.8 degrees.
    const float angle = speed * eng::Time::FrameTime();
    eng::Transform& t = Owner()->GetTransform();
    const auto turn = [&t](eng::Vector3 degrees) {
        // Multiplying on the right applies the turn in the object's own axes.
        t.SetLocalRotation(t.LocalRotation() * eng::Quaternion::Euler(degrees));
    };
    if (m_Rotate_X && m_Rotate_Y && m_Rotate_Z) {
        turn({0, 0, angle});
        return;
    }
    if (m_Rotate_X) turn({angle, 0, 0});
    if (m_Rotate_Y) turn({0, angle, 0});
    if (m_Rotate_Z) turn({0, 0, angle});
}

}  // namespace kit
