#pragma once
// Materials with a texture to paint on, and the brushes and patterns the paint tests use.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"
#include "kit/role/paint/QuibMakeupBrush.h"
#include "kit/role/paint/QuibMakeupPattern.h"

namespace role::test {

inline std::shared_ptr<eng::Texture2D> SolidTexture(int width, int height, eng::Color32 color) {
    auto texture = std::make_shared<eng::Texture2D>(width, height, eng::TextureFormat::RGBA32);
    (void)texture->SetPixels32(
        std::vector<eng::Color32>(static_cast<std::size_t>(width) * height, color));
    return texture;
}

inline std::shared_ptr<eng::Material> MaterialWith(std::shared_ptr<eng::Texture2D> texture) {
    auto material = std::make_shared<eng::Material>(eng::Shader::Find("Character"));
    material->SetTexture("_MainTex", std::move(texture));
    return material;
}

// A brush of one texel with the given alpha.
inline std::shared_ptr<QuibMakeupBrush> DotBrush(std::uint8_t alpha, eng::Color32 mix) {
    return std::make_shared<QuibMakeupBrush>(QuibMakeupMask({alpha}, 1), eng::Vector2{1, 1}, mix);
}

inline std::shared_ptr<QuibMakeupPattern> ColorPattern(
    eng::Color32 color, QuibMakeupPattern::FillMode mode = QuibMakeupPattern::FillMode::BrushArea) {
    return std::make_shared<QuibMakeupPattern>(SolidTexture(1, 1, color), mode);
}

// The texture coordinate of the centre of texel (x, y).
inline eng::Vector2 TexelCentre(int x, int y, int width, int height) {
    return {(static_cast<float>(x) + 0.5f) / static_cast<float>(width),
            (static_cast<float>(y) + 0.5f) / static_cast<float>(height)};
}

}  // namespace role::test
