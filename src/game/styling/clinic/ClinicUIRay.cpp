#include "game/styling/clinic/ClinicUIRay.h"

#include "engine/phys/Physics.h"
#include "kit/base/QuibRay.h"
#include "kit/core/QuibMainHolder.h"

namespace game::clinic {

namespace {

// Far enough in front of the overlay plane for every UI collider.
constexpr float kOverlayRayStart = -ClinicUIRay::kMaxDistance / 2;

}  // namespace

eng::Ray ClinicUIRay::ByScreenPos(eng::Vector3 screenPos) {
    if (const eng::Camera* camera = kit::QuibMainHolder::UICamera())
        return kit::QuibRay::RayByScreenPos(camera, screenPos);
    return eng::Ray({screenPos.x, screenPos.y, kOverlayRayStart}, {0, 0, 1});
}

std::vector<eng::RaycastHit> ClinicUIRay::HitsAt(eng::Vector3 screenPos) {
    return eng::Physics::RaycastAll(ByScreenPos(screenPos), kMaxDistance);
}

}  // namespace game::clinic
