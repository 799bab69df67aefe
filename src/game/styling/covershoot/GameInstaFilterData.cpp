/*
 * Collects a shader name and texture paths, and turns them into one material on demand. Textures
 * have to be added before the first successful request, because the finished material is kept and
 * later additions no longer reach it.
 */
#include "game/styling/covershoot/GameInstaFilterData.h"

#include <algorithm>

#include "engine/Resources.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"

namespace game {

GameInstaFilterData::GameInstaFilterData(GameInstaFilterType type, std::string shaderName)
    : FilterType_(type), ShaderName_(std::move(shaderName)) {}

void GameInstaFilterData::AddTextureProperty(const std::string& propertyName,
                                             const std::string& texturePath) {
    const bool present = std::ranges::any_of(
        TexturePropertyDic_, [&](const auto& entry) { return entry.first == propertyName; });
    if (!present) TexturePropertyDic_.emplace_back(propertyName, texturePath);
}

std::shared_ptr<eng::Material> GameInstaFilterData::GenerateFilterMaterial() {
    if (m_Material) return m_Material;
    // A failed lookup leaves the cache empty, so the next call tries the shader again.
    std::shared_ptr<eng::Shader> shader = eng::Shader::Find(ShaderName_);
    if (!shader) return nullptr;
    auto material = std::make_shared<eng::Material>(std::move(shader));
    for (const auto& [property, path] : TexturePropertyDic_) {
        if (auto texture = eng::Resources::Load<eng::Texture2D>(path))
            material->SetTexture(property, std::move(texture));
    }
    // Later callers get this same object, so a change one of them makes to it shows for the others
    // too.
    m_Material = std::move(material);
    return m_Material;
}

}  // namespace game
