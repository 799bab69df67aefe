/*
 * Turns the cube a little each frame, scaled by frame time: at speed 2, a frame of 0.5 seconds
 * adds 1 degree.
 */
#include "devtools/buttons/NativeCampaignDemoScene.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace devtools {

void NativeCampaignDemoSceneCubeRotator::Tick() {
    eng::Transform& transform = Owner()->GetTransform();
    transform.SetLocalRotation(transform.LocalRotation() *
                               eng::Quaternion::Euler({0, eng::Time::FrameTime() * speed, 0}));
}

}  // namespace devtools
