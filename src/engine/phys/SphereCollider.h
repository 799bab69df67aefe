#pragma once
// A sphere in its object's space, scaled with the object.
#include "engine/phys/Collider.h"

namespace eng {

class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v("center", center);
        v("radius", radius);
    }

    Bounds LocalBounds() const override { return {center, {radius, radius, radius}}; }

protected:
    std::optional<RaycastHit> LocalRaycast(Vector3 origin, Vector3 direction,
                                           float maxDistance) override;
};

}  // namespace eng
