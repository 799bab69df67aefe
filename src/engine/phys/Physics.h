#pragma once
// Ray casts against the enabled colliders of active objects whose layer is in the mask.
//   if (auto hit = Physics::Raycast(camera->ScreenPointToRay(touch), 100)) Use(hit->collider);
#include <limits>
#include <optional>
#include <vector>

#include "engine/phys/RaycastHit.h"

namespace eng {

class Physics {
public:
    // Every layer but "Ignore Raycast" (2).
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             int layerMask = kDefaultRaycastLayers);
    // Every hit within maxDistance, nearest first; one per collider.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers);
};

}  // namespace eng
