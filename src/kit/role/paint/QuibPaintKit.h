#pragma once
// Paint straight into the picture: no layers, no origin pixels, no composition. A tap replaces
// the colour of each texel it paints and never lowers its alpha; in erase mode it lowers the
// alpha by the brush alpha and keeps the colour.
#include <memory>
#include <string>

#include "kit/role/paint/QuibPaintKitBase.h"

namespace role {

class QuibPaintKit final : public QuibPaintKitBase {
public:
    // Not set up: it cannot paint.
    QuibPaintKit() = default;
    // Paints the material instance of the object's renderer.
    QuibPaintKit(eng::SceneObject* target, const std::string& property);
    QuibPaintKit(std::shared_ptr<eng::Material> material, const std::string& property);
    // Starts from a blank texture of that size filled with the colour.
    QuibPaintKit(std::shared_ptr<eng::Material> material, const std::string& property, int width,
                 int height, eng::Color32 color);

    // Starts over on the texture's pixels, painting on `material`; without a texture the kit
    // cannot paint until it is set up again.
    void ResetTexture(std::shared_ptr<eng::Material> material,
                      const std::shared_ptr<eng::Texture2D>& texture);

    const std::vector<eng::Color32>& TargetPixels() const { return targetPixels_; }

    // Overlay paint with the brush alpha, held under the pattern's alpha when the pattern covers
    // the canvas.
    eng::Color32 PaintPixel(eng::Color32 color, std::uint8_t maskAlpha, std::uint8_t brushAlpha,
                            eng::Color32 mixColor, eng::Color32 patternColor) const override;

private:
    std::string MissingTextureMessage() const override;
    void PaintTexel(std::size_t texel, std::uint8_t maskAlpha, std::uint8_t brushAlpha,
                    eng::Color32 patternColor, const PixelRule& rule) override;
};

}  // namespace role
