/*
 * Makes the camera and gesture component types known to the registry, each with its base type, and
 * adds the loader for point cloud assets. Engine types are registered first because the hierarchy
 * here is rooted in eng::Behaviour, and each gesture base is entered before the types derived from
 * it.
 */
#include "platform/RegisterPlatform.h"

#include "engine/AssetKinds.h"
#include "engine/EngineJson.h"
#include "engine/RegisterEngine.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "platform/gesture/DragRecognizer.h"
#include "platform/gesture/FingerDetectors.h"
#include "platform/gesture/PinchRecognizer.h"
#include "platform/gesture/SwipeRecognizer.h"
#include "platform/gesture/TapRecognizer.h"
#include "platform/gesture/TwistRecognizer.h"
#include "platform/shape/PointCloudRecognizer.h"
#include "platform/vcam/Brain.h"
#include "platform/vcam/VirtualCamera.h"

namespace platform {

void RegisterPlatform(meta::Registry& registry) {
    // Repeated calls with the same registry stop here, so neither the types nor the asset kind are
    // added twice.
    if (!registry.FirstRegistration("platform")) return;
    eng::RegisterEngine(registry);
    registry.Type<vcam::VirtualCamera>().Base<eng::Behaviour>();
    registry.Type<vcam::Brain>().Base<eng::Behaviour>();
    registry.Type<gest::GestureComponent>().Base<eng::Behaviour>();
    registry.Type<gest::GestureRecognizer>().Base<gest::GestureComponent>();
    registry.Type<gest::TapRecognizer>().Base<gest::GestureRecognizer>();
    registry.Type<gest::SwipeRecognizer>().Base<gest::GestureRecognizer>();
    registry.Type<gest::DragRecognizer>().Base<gest::GestureRecognizer>();
    registry.Type<gest::PinchRecognizer>().Base<gest::GestureRecognizer>();
    registry.Type<gest::TwistRecognizer>().Base<gest::GestureRecognizer>();
    // The finger detectors derive straight from GestureComponent, so they must not be given
    // GestureRecognizer as their base.
    registry.Type<gest::FingerDownDetector>().Base<gest::GestureComponent>();
    registry.Type<gest::FingerUpDetector>().Base<gest::GestureComponent>();
    registry.Type<shape::PointCloudRecognizer>().Base<gest::GestureRecognizer>();
    eng::AssetKinds::Add(".cloud.json", shape::PointCloud::Load);
}

}  // namespace platform
