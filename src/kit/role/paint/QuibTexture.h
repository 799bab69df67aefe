#pragma once
// Solid-colour textures, and whole textures recoloured through a colour blend.
#include <memory>

#include "engine/Geometry.h"
#include "engine/gfx/Texture2D.h"
#include "kit/base/QuibColorBlend.h"

namespace role {

class QuibTexture {
public:
    // ARGB32 only; any other format is logged and gives null.
    static std::shared_ptr<eng::Texture2D> CreateColor32Texture(int width, int height, bool applied,
                                                                eng::TextureFormat format,
                                                                eng::Color32 color32);
    // Alpha8, RGB24 or ARGB32; any other format is logged and gives null.
    static std::shared_ptr<eng::Texture2D> CreateColorTexture(int width, int height, bool applied,
                                                              eng::TextureFormat format,
                                                              eng::Color color);

    // Every pixel becomes the blend of itself with the colour, its colour channels scaled by the
    // mixing factor, its alpha the blend's. The texture is not applied: the caller applies it.
    static void BlendTextureColor(eng::Texture2D& texture, eng::Color color,
                                  const kit::QuibColorBlend::BlendAlgorithm& blendFunc,
                                  float mixingFactor);
    // As above with the opaque colour of a hue, saturation and lightness (each 0 to 1).
    static void BlendTextureColorHSL(eng::Texture2D& texture, eng::Vector3 hsl,
                                     const kit::QuibColorBlend::BlendAlgorithm& blendFunc,
                                     float mixingFactor);
};

}  // namespace role
