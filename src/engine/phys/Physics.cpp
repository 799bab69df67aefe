/*
 * Tries the ray on each collider found in the current world, with no spatial index across objects,
 * and sorts the hits by distance. Raycast takes the front of that full list, so it costs as much
 * as RaycastAll.
 */
#include "engine/phys/Physics.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/phys/Collider.h"

namespace eng {

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    for (Collider* collider : World::Current().FindObjectsOfType<Collider>()) {
        const int layer = collider->Owner()->Layer();
        // The range check comes before the shift, which is undefined for a negative count or one
        // above 31.
        if (!collider->IsActiveAndEnabled() || layer < 0 || layer > 31 ||
            !(layerMask & (1 << layer)))
            continue;
        if (auto hit = collider->Raycast(ray, maxDistance)) hits.push_back(*hit);
    }
    // Stable, so hits at equal distances keep the order in which the world listed their colliders.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace eng
