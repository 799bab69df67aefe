/*
 * Declares a collider shaped by a centre and edge lengths, and passes both to a visitor after the
 * base's own field.
 */
#pragma once
// A box in its object's space.
#include "engine/phys/Collider.h"

namespace eng {

class BoxCollider : public Collider {
public:
    Vector3 center;
    // Full edge lengths; the bounds and the ray cast halve them.
    Vector3 size = Vector3::One();

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v("center", center);
        v("size", size);
    }

    Bounds LocalBounds() const override;

protected:
    std::optional<RaycastHit> LocalRaycast(Vector3 origin, Vector3 direction,
                                           float maxDistance) override;
};

}  // namespace eng
