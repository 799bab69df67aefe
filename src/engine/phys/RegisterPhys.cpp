/*
 * Enters the collider types in the registry, each with the base it derives from, starting with
 * Collider, which the three shapes name as theirs.
 */
#include "engine/phys/RegisterPhys.h"

#include "engine/EngineJson.h"
#include "engine/phys/BoxCollider.h"
#include "engine/phys/MeshCollider.h"
#include "engine/phys/SphereCollider.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace eng {

void RegisterPhys(meta::Registry& registry) {
    registry.Type<Collider>().Base<Behaviour>();
    registry.Type<BoxCollider>().Base<Collider>();
    registry.Type<SphereCollider>().Base<Collider>();
    registry.Type<MeshCollider>().Base<Collider>();
}

}  // namespace eng
