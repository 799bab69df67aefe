#pragma once
// The settings a renderer draws with: a shader and named properties (colours, floats, integers,
// vectors, textures with offset and scale), shader keywords, a render queue and tags. Headless,
// the properties are data that code sets and reads back. A ".mat.json" file holds one:
//   {"shader": "Sprites/Default", "renderQueue": 3000, "keywords": ["GLOW"],
//    "tags": {"RenderType": "Transparent"}, "colors": {"_Color": [1, 1, 1, 1]},
//    "floats": {"_now": 0}, "ints": {"_Mode": 1}, "vectors": {"_Area": [0, 0, 1, 1]},
//    "textures": {"_MainTex": {"texture": {"asset": "Pictures/dot"}, "offset": [0, 0],
//                              "scale": [1, 1]}}}
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/AssetKinds.h"
#include "engine/Geometry.h"

namespace eng {

class Shader;

class Material : public Asset {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    // A copy with the same shader and properties.
    std::shared_ptr<Material> Clone() const;
    // Loads a ".mat.json" file; null after logging what is wrong with it.
    static std::shared_ptr<Asset> Load(const AssetSource& source);

    const std::shared_ptr<Shader>& GetShader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

    // "_Color", white when unset.
    Color GetColorValue() const { return GetColor("_Color"); }
    void SetColorValue(Color color) { SetColor("_Color", color); }

    bool HasProperty(std::string_view name) const;
    void SetColor(std::string_view name, Color value) { colors_[std::string(name)] = value; }
    // Unset properties read as white, 0, 0, zero and null.
    Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
    float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int value) { ints_[std::string(name)] = value; }
    int GetInt(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value) { vectors_[std::string(name)] = value; }
    Vector4 GetVector(std::string_view name) const;
    // A Texture2D or a RenderTarget.
    void SetTexture(std::string_view name, std::shared_ptr<Asset> texture);
    std::shared_ptr<Asset> GetTexture(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset) {
        textures_[std::string(name)].offset = offset;
    }
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale) {
        textures_[std::string(name)].scale = scale;
    }
    Vector2 GetTextureScale(std::string_view name) const;
    // The texture properties it has, set or not, in name order.
    std::vector<std::string> TextureNames() const;

    void EnableKeyword(std::string_view keyword) { keywords_.insert(std::string(keyword)); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const {
        return keywords_.contains(std::string(keyword));
    }
    const std::set<std::string>& ShaderKeywords() const { return keywords_; }

    // The shader's queue until one is set; -1 goes back to the shader's.
    int RenderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    void SetOverrideTag(std::string_view tag, std::string_view value) {
        tags_[std::string(tag)] = std::string(value);
    }
    // The tag's value, or `defaultValue` when unset.
    std::string GetTag(std::string_view tag, std::string_view defaultValue = "") const;

private:
    struct TextureSlot {
        std::shared_ptr<Asset> texture;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };

    std::shared_ptr<Shader> shader_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
    std::set<std::string> keywords_;
    std::map<std::string, std::string, std::less<>> tags_;
    int renderQueue_ = -1;
};

}  // namespace eng
