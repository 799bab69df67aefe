#pragma once
// Hit tests on the clinic's UI: rays from the kit's UI camera, or straight into the screen when
// the UI is an overlay (its world units are screen pixels).
#include <vector>

#include "engine/Geometry.h"
#include "engine/phys/RaycastHit.h"

namespace game::clinic {

class ClinicUIRay {
public:
    static constexpr float kMaxDistance = 1000;

    [[nodiscard]] static eng::Ray ByScreenPos(eng::Vector3 screenPos);
    // Every hit along the ray through the screen point, up to 1000 units.
    [[nodiscard]] static std::vector<eng::RaycastHit> HitsAt(eng::Vector3 screenPos);
};

}  // namespace game::clinic
