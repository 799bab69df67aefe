#pragma once
// A camera's image filter: while it holds a material, the camera's picture is copied to its
// destination through that material; without one the engine's plain copy applies. The shader
// scene transition and the splash screen add one to a camera and drive its material's values.
#include "engine/gfx/ImageEffect.h"

namespace presentation {

class ShaderProcessor : public eng::ImageEffect {
public:
    template <class V>
    void Fields(V& v) {
        eng::ImageEffect::Fields(v);
    }
};

}  // namespace presentation
