/*
 * Stores a material's properties in one map per kind of value and fills them from a content file.
 * Load reads the JSON into a plain MaterialFile first and builds the material only when the whole
 * file was read without error. Getters never add an entry; they fall back to a default, while
 * setting any part of a texture creates its slot.
 */
#include "engine/gfx/Material.h"

#include <vector>

#include "engine/ContentFileContext.h"
#include "engine/EngineJson.h"
#include "engine/gfx/Shader.h"

namespace eng {

namespace {

struct TextureEntry {
    std::shared_ptr<Asset> texture;
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
    template <class V>
    void Fields(V& v) {
        v("texture", texture);
        v("offset", offset);
        v("scale", scale);
    }
};

// The file's fields with their defaults. A member added here also has to be copied over in Load,
// or it is read and then lost.
struct MaterialFile {
    std::string shader;
    int renderQueue = -1;
    std::vector<std::string> keywords;
    std::map<std::string, std::string> tags;
    std::map<std::string, Color> colors;
    std::map<std::string, float> floats;
    std::map<std::string, int> ints;
    std::map<std::string, Vector4> vectors;
    std::map<std::string, TextureEntry> textures;
    template <class V>
    void Fields(V& v) {
        v("shader", shader);
        v("renderQueue", renderQueue);
        v("keywords", keywords);
        v("tags", tags);
        v("colors", colors);
        v("floats", floats);
        v("ints", ints);
        v("vectors", vectors);
        v("textures", textures);
    }
};

// The type of the fallback decides the return type, and the value is returned as a copy. The maps
// compare with std::less<>, so a string_view is looked up without building a string.
template <class Map, class T>
T Lookup(const Map& map, std::string_view name, T fallback) {
    const auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}

// The shader and the textures are shared with the original, while the maps are copied, so later
// setters on one material leave the other alone. A new member must be added to this list.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(shader_);
    copy->SetName(Name());
    copy->colors_ = colors_;
    copy->floats_ = floats_;
    copy->ints_ = ints_;
    copy->vectors_ = vectors_;
    copy->textures_ = textures_;
    copy->keywords_ = keywords_;
    copy->tags_ = tags_;
    copy->renderQueue_ = renderQueue_;
    return copy;
}

std::shared_ptr<Asset> Material::Load(const AssetSource& source) {
    const auto json = ReadContentJson(source);
    if (!json) return nullptr;
    ContentFileContext context(source);
    MaterialFile file;
    meta::ReadFields(*json, file, context);
    if (context.Failed()) return nullptr;
    auto material = std::make_shared<Material>(Shader::Find(file.shader));
    material->renderQueue_ = file.renderQueue;
    // A keyword listed twice in the file is kept once.
    material->keywords_.insert(file.keywords.begin(), file.keywords.end());
    for (auto& [k, v] : file.tags) material->tags_[k] = v;
    for (auto& [k, v] : file.colors) material->colors_[k] = v;
    for (auto& [k, v] : file.floats) material->floats_[k] = v;
    for (auto& [k, v] : file.ints) material->ints_[k] = v;
    for (auto& [k, v] : file.vectors) material->vectors_[k] = v;
    for (auto& [k, v] : file.textures) material->textures_[k] = {v.texture, v.offset, v.scale};
    return material;
}

// A texture slot counts even when its texture is null, for instance after only an offset was set.
bool Material::HasProperty(std::string_view name) const {
    return colors_.contains(name) || floats_.contains(name) || ints_.contains(name) ||
           vectors_.contains(name) || textures_.contains(name);
}

Color Material::GetColor(std::string_view name) const {
    return Lookup(colors_, name, Color::White());
}
float Material::GetFloat(std::string_view name) const { return Lookup(floats_, name, 0.0f); }
int Material::GetInt(std::string_view name) const { return Lookup(ints_, name, 0); }
Vector4 Material::GetVector(std::string_view name) const {
    return Lookup(vectors_, name, Vector4{});
}

std::vector<std::string> Material::TextureNames() const {
    std::vector<std::string> names;
    for (const auto& [name, slot] : textures_) names.push_back(name);
    return names;
}

// Replaces only the texture: an existing slot keeps its offset and scale, and a new one starts at
// offset 0, 0 and scale 1, 1.
void Material::SetTexture(std::string_view name, std::shared_ptr<Asset> texture) {
    textures_[std::string(name)].texture = std::move(texture);
}

std::shared_ptr<Asset> Material::GetTexture(std::string_view name) const {
    const auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.texture;
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    const auto it = textures_.find(name);
    return it == textures_.end() ? Vector2{0, 0} : it->second.offset;
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    const auto it = textures_.find(name);
    return it == textures_.end() ? Vector2{1, 1} : it->second.scale;
}

void Material::DisableKeyword(std::string_view keyword) {
    // This set has the default comparison, unlike the maps, so the lookup needs a real string.
    const auto it = keywords_.find(std::string(keyword));
    if (it != keywords_.end()) keywords_.erase(it);
}

// Any queue from 0 up overrides the shader's, 0 included. With -1 and a shader at 3000 the result
// is 3000; without a shader it is 2000.
int Material::RenderQueue() const {
    if (renderQueue_ >= 0) return renderQueue_;
    return shader_ ? shader_->RenderQueue() : 2000;
}

std::string Material::GetTag(std::string_view tag, std::string_view defaultValue) const {
    const auto it = tags_.find(tag);
    return it == tags_.end() ? std::string(defaultValue) : it->second;
}

}  // namespace eng
