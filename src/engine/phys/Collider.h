#pragma once
// Base of the shapes that ray casts hit. Triggers are hit like solid colliders. A ray that starts
// inside a box or sphere does not hit it.
#include <limits>
#include <optional>

#include "engine/Behaviour.h"
#include "engine/Geometry.h"
#include "engine/phys/RaycastHit.h"

namespace eng {

class Collider : public Behaviour {
public:
    bool isTrigger = false;

    template <class V>
    void Fields(V& v) {
        v("isTrigger", isTrigger);
    }

    // This collider alone, up to maxDistance along the ray (whether enabled or not).
    std::optional<RaycastHit> Raycast(const Ray& ray,
                                      float maxDistance = std::numeric_limits<float>::infinity());
    // The box around the shape, in the collider's own space.
    [[nodiscard]] virtual Bounds LocalBounds() const = 0;
    // The box around the shape in world space.
    [[nodiscard]] Bounds GetBounds() const;

protected:
    // The hit in the collider's own space: `origin` and `direction` are the ray brought into it,
    // so that a point at parameter t is the world ray's point at distance t. Fills distance,
    // normal (own space) and the mesh fields.
    virtual std::optional<RaycastHit> LocalRaycast(Vector3 origin, Vector3 direction,
                                                   float maxDistance) = 0;
};

}  // namespace eng
