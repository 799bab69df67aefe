#include "foundation/scene/ParticleAutoDestory.h"

#include "engine/SceneObject.h"
#include "engine/gfx/ParticleSystem.h"

namespace foundation {

void ParticleAutoDestory::Tick() {
    const auto* particles = GetComponent<eng::ParticleSystem>();
    if (particles && !particles->IsAlive(true)) eng::SceneObject::Destroy(Owner());
}

}  // namespace foundation
