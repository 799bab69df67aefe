#pragma once
// What a ray cast hit: the collider, the world point and surface normal, the distance along the
// ray, and on mesh colliders the triangle, its barycentric coordinate and the two texture
// coordinates there.
#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace eng {

class Collider;

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    int triangleIndex = -1;
    Vector3 barycentricCoordinate;
    Vector2 textureCoord;
    Vector2 textureCoord2;
};

}  // namespace eng
