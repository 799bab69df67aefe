/*
 * Creates a shader on the first request for a name and returns the same object afterwards.
 */
#include "engine/gfx/Shader.h"

#include <map>

namespace eng {

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    // The map's shared pointers keep each shader alive after its last user; std::less<> allows
    // lookup by string_view.
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    auto it = shaders.find(name);
    if (it == shaders.end()) {
        auto shader = std::make_shared<Shader>();
        shader->SetName(std::string(name));
        if (name == "Character") shader->model_ = ShaderModel::Character;
        it = shaders.emplace(std::string(name), std::move(shader)).first;
    }
    return it->second;
}

}  // namespace eng
