/*
 * Maps a transparency type to a shader name and puts that shader on a renderer's material.
 */
#include "kit/base/QBShader.h"

#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Shader.h"

namespace kit {

const char* QBShader::ShaderName(QBShaderType type) {
    switch (type) {
        case QBShaderType::Transparent_Non:
            return "CUSTOM/Toon/Transparent";
        case QBShaderType::Transparent_Half:
            return "CUSTOM/Toon/Transparent (Queue Deferred)";
        case QBShaderType::Transparent_All:
            return "CUSTOM/Toon/Transparent_Cutout";
    }
    // Reached for a value outside the three; Set takes the empty name as a sign to do nothing.
    return "";
}

void QBShader::Set(eng::MeshRenderer* pRender, QBShaderType type) {
    const char* name = ShaderName(type);
    if (!pRender || !*name) return;
    // This is the shared material, so the change shows on other renderers that use it.
    const std::shared_ptr<eng::Material> material = pRender->SharedMaterial();
    if (material) material->SetShader(eng::Shader::Find(name));
}

}  // namespace kit
