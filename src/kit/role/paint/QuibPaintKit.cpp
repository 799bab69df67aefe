/*
 * Paints directly into the target pixels. PaintPixel works out the new colour and alpha of one
 * texel, and PaintTexel merges that result into the picture according to IsEraseMode. With no
 * origin copy kept, painted texels cannot be restored from here; ResetTexture starts over from a
 * given texture instead.
 */
#include "kit/role/paint/QuibPaintKit.h"

#include <algorithm>

namespace role {

QuibPaintKit::QuibPaintKit(eng::SceneObject* target, const std::string& property) {
    SetupFromObject(target, property);
}

QuibPaintKit::QuibPaintKit(std::shared_ptr<eng::Material> material, const std::string& property) {
    SetupFromMaterial(std::move(material), property);
}

QuibPaintKit::QuibPaintKit(std::shared_ptr<eng::Material> material, const std::string& property,
                           int width, int height, eng::Color32 color) {
    SetupBlank(std::move(material), property, width, height, color);
}

std::string QuibPaintKit::MissingTextureMessage() const {
    return "->InitTarget: target texture not found !";
}

void QuibPaintKit::ResetTexture(std::shared_ptr<eng::Material> material,
                                const std::shared_ptr<eng::Texture2D>& texture) {
    (void)RestartOn(std::move(material), texture);
}

eng::Color32 QuibPaintKit::PaintPixel(eng::Color32 color, std::uint8_t maskAlpha,
                                      std::uint8_t brushAlpha, eng::Color32 mixColor,
                                      eng::Color32 patternColor) const {
    // Returning the pixel unchanged makes the write in PaintTexel harmless for texels outside the
    // mask or brush.
    if (maskAlpha == 0 || brushAlpha == 0) return color;
    eng::Color32 painted = Overlay(patternColor, mixColor);
    // The alpha is not added to the old one, so two taps of brush alpha 60 still give 60.
    painted.a = PaintPixelIsBrushArea() ? brushAlpha : std::min(patternColor.a, brushAlpha);
    return painted;
}

void QuibPaintKit::PaintTexel(std::size_t texel, std::uint8_t maskAlpha, std::uint8_t brushAlpha,
                              eng::Color32 patternColor, const PixelRule& rule) {
    eng::Color32& pixel = targetPixels_[texel];
    const eng::Color32 result =
        rule(pixel, maskAlpha, brushAlpha, CurrentBrush->MixColor, patternColor);
    // Erasing lowers the alpha; painting replaces the colour and never lowers it.
    if (IsEraseMode) {
        pixel = result;
        return;
    }
    // A texel of alpha 200 painted with a result of alpha 120 takes the new colour but stays at
    // 200. The erase branch returns earlier because this maximum would undo it.
    pixel = {result.r, result.g, result.b, std::max(pixel.a, result.a)};
}

}  // namespace role
