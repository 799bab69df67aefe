/*
 * Tells the type registry which base each graphics component has, then ties two file name endings
 * to the functions that load them. Renderer is entered under Behaviour before the four kinds that
 * name it as their base, while ParticleSystem and Outline sit directly under Behaviour.
 */
#include "engine/gfx/RegisterGfx.h"

#include "engine/AssetKinds.h"
#include "engine/EngineJson.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/ImageEffect.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Outline.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace eng {

void RegisterGfx(meta::Registry& registry) {
    registry.Type<Camera>().Base<Behaviour>();
    registry.Type<ImageEffect>().Base<Behaviour>();
    registry.Type<Light>().Base<Behaviour>();
    registry.Type<Renderer>().Base<Behaviour>();
    registry.Type<MeshRenderer>().Base<Renderer>();
    registry.Type<SkinnedMeshRenderer>().Base<Renderer>();
    registry.Type<SpriteRenderer>().Base<Renderer>();
    registry.Type<LineRenderer>().Base<Renderer>();
    registry.Type<ParticleSystem>().Base<Behaviour>();
    registry.Type<Outline>().Base<Behaviour>();
    // The load functions are handed over here, not called, so no material or mesh is read during
    // registration.
    AssetKinds::Add(".mat.json", Material::Load);
    AssetKinds::Add(".mesh.json", Mesh::Load);
}

}  // namespace eng
