#pragma once
// Switches the shader of a renderer's shared material (every user of that material changes) to
// one of the toon transparency shaders.
#include <cstdint>

namespace eng {
class MeshRenderer;
}

namespace kit {

enum class QBShaderType : int32_t {
    Transparent_Non = 0,
    Transparent_Half = 1,
    Transparent_All = 2
};

class QBShader {
public:
    // Nothing for a null renderer, one without a shared material, or another type value.
    static void Set(eng::MeshRenderer* pRender, QBShaderType type);
    // The shader's name; empty for another type value.
    [[nodiscard]] static const char* ShaderName(QBShaderType type);
};

}  // namespace kit
