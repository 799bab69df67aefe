#pragma once
// Requests for a blend to a virtual camera and the report of how each request ended. Both are
// bound as unnamed singletons of the game context by CinemaSwitchModule.
#include <cstdint>

#include "platform/ioc/Signal.h"
#include "platform/vcam/Brain.h"
#include "platform/vcam/VirtualCamera.h"

namespace game {

enum class CinemaSwitchEndStatus : int32_t {
    Normal = 0,       // the blend finished
    Interrupted = 1,  // a newer request or the control's destruction cut it short
    NotTarget = 2,    // the request named no camera
    NotEntity = 3,    // the control has no brain
};

// Switch to the camera with this blend.
class CinemaSwitchCameraSignal : public ioc::Signal<vcam::VirtualCamera*, vcam::BlendDefinition> {};
// How the request for this camera ended; every request is reported exactly once.
class CinemaSwitchCameraEndedSignal
    : public ioc::Signal<vcam::VirtualCamera*, CinemaSwitchEndStatus> {};

}  // namespace game
