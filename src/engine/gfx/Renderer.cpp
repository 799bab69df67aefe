/*
 * Swaps shared materials for private copies on demand and places a renderer's bounds in the world.
 * A flag beside each slot records whether its material already belongs to this renderer, which
 * keeps repeated GetMaterials calls from copying again.
 */
#include "engine/gfx/Renderer.h"

#include "engine/Transform.h"
#include "engine/gfx/Material.h"

namespace eng {

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials.empty()) sharedMaterials.emplace_back();
    sharedMaterials.front() = std::move(material);
    // The slot holds a shared material again, so the next GetMaterials must copy it.
    if (!instanced_.empty()) instanced_.front() = false;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    const auto& materials = GetMaterials();
    return materials.empty() ? nullptr : materials.front();
}

const std::vector<std::shared_ptr<Material>>& Renderer::GetMaterials() {
    instanced_.resize(sharedMaterials.size(), false);
    for (size_t i = 0; i < sharedMaterials.size(); ++i) {
        // A null slot stays unflagged, so a material put there later is still copied on the next
        // access.
        if (!instanced_[i] && sharedMaterials[i]) {
            auto copy = sharedMaterials[i]->Clone();
            copy->SetName(sharedMaterials[i]->Name() + " (Instance)");
            sharedMaterials[i] = std::move(copy);
            instanced_[i] = true;
        }
    }
    return sharedMaterials;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    sharedMaterials = std::move(materials);
    instanced_.assign(sharedMaterials.size(), true);
}

Bounds Renderer::GetBounds() const {
    const Bounds local = LocalBounds();
    if (BoundsInWorld()) return local;
    return GetTransform().TransformBounds(local);
}

}  // namespace eng
