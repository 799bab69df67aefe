#pragma once
// A shader, known by name only: headless, nothing is compiled. Find gives one shader object per
// name for the whole run. The name decides how the renderer draws the shader's materials: most as
// "_MainTex" times "_Color"; "Character" over the picture its make-up layers and hair tint make
// (CharacterShader).
#include <memory>
#include <string>
#include <string_view>

#include "engine/Asset.h"

namespace eng {

enum class ShaderModel { Plain, Character };

class Shader : public Asset {
public:
    // Null for an empty name.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // The queue of materials that name no queue of their own.
    int RenderQueue() const { return 2000; }
    ShaderModel Model() const { return model_; }

private:
    ShaderModel model_ = ShaderModel::Plain;
};

}  // namespace eng
