#pragma once
// One photo filter: a UI shader and its textures by property, turned into a material on first
// request and kept for the filter's lifetime. A filter without a shader gives no material (the
// image stays unfiltered); a texture that is not in the resources is skipped.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/styling/covershoot/GameInstaFilterType.h"

namespace eng {
class Material;
}

namespace game {

class GameInstaFilterData {
public:
    using TextureProperties = std::vector<std::pair<std::string, std::string>>;

    GameInstaFilterData(GameInstaFilterType type, std::string shaderName);

    // The first path given for a property wins.
    void AddTextureProperty(const std::string& propertyName, const std::string& texturePath);
    // The cached material, made on the first call; null without a shader.
    std::shared_ptr<eng::Material> GenerateFilterMaterial();

    GameInstaFilterType FilterType() const { return FilterType_; }
    const std::string& ShaderName() const { return ShaderName_; }
    // Property name and texture path, in insertion order.
    const TextureProperties& TexturePropertyDic() const { return TexturePropertyDic_; }

private:
    GameInstaFilterType FilterType_;
    std::string ShaderName_;
    TextureProperties TexturePropertyDic_;
    std::shared_ptr<eng::Material> m_Material;
};

}  // namespace game
