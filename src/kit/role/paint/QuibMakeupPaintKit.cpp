/*
 * Composes layered make-up into the target pixels. A tap reaches PaintTexel, which changes one
 * pixel of the current layer and has UpdateTargetPixel rebuild that texel from the layers and the
 * origin picture. The origin pixels, each layer and the target pixels share one texel index and
 * must have the same length, so a new picture resizes the layers too. The reset methods end by
 * writing the target pixels to the texture.
 */
#include "kit/role/paint/QuibMakeupPaintKit.h"

#include <algorithm>

namespace role {

// Setup runs in the constructor body, where the members exist and virtual calls reach this class's
// overrides; from a base constructor they would not.
QuibMakeupPaintKit::QuibMakeupPaintKit(eng::SceneObject* target, const std::string& property) {
    SetupFromObject(target, property);
}

QuibMakeupPaintKit::QuibMakeupPaintKit(std::shared_ptr<eng::Material> material,
                                       const std::string& property) {
    SetupFromMaterial(std::move(material), property);
}

QuibMakeupPaintKit::QuibMakeupPaintKit(std::shared_ptr<eng::Material> material,
                                       const std::string& property, int width, int height,
                                       eng::Color32 color) {
    SetupBlank(std::move(material), property, width, height, color);
}

std::string QuibMakeupPaintKit::MissingTextureMessage() const {
    return "->InitTarget: target texture not found ! = " + TargetMaterialProperty();
}

void QuibMakeupPaintKit::OnPictureTaken() {
    targetOriginPixels_ = targetPixels_;
    ClearLayers();
}

// Layers are emptied and resized, not removed, so currentCanvasLayer_ and the sorted list stay
// valid when the picture size changes.
void QuibMakeupPaintKit::ClearLayers() {
    for (auto& [id, layer] : canvasLayers_)
        layer.Reset(static_cast<int>(targetOriginPixels_.size()));
}

void QuibMakeupPaintKit::SetCurrentCanvasLayer(int layerId) {
    auto found = canvasLayers_.find(layerId);
    if (found == canvasLayers_.end()) {
        found = canvasLayers_
                    .emplace(layerId, QuibMakeupCanvasLayer(
                                          layerId, static_cast<int>(targetOriginPixels_.size())))
                    .first;
        // One more slot for each new layer keeps takenAlphas_ one longer than the layer list, with
        // slot 0 for the origin.
        takenAlphas_.push_back(0);
        // Map nodes stay where they are, so the list of them by id stays valid.
        sortedCanvasLayers_.clear();
        for (auto& [id, layer] : canvasLayers_) sortedCanvasLayers_.push_back(&layer);
    }
    currentCanvasLayer_ = &found->second;
}

bool QuibMakeupPaintKit::CanPaint() const {
    return QuibPaintKitBase::CanPaint() && currentCanvasLayer_;
}

eng::Color32 QuibMakeupPaintKit::PaintPixel(eng::Color32 color, std::uint8_t maskAlpha,
                                            std::uint8_t brushAlpha, eng::Color32 mixColor,
                                            eng::Color32 patternColor) const {
    if (maskAlpha == 0 || brushAlpha == 0) return color;
    eng::Color32 painted = Overlay(patternColor, mixColor);
    // Repeated taps build up: layer alpha 200 with brush alpha 100 gives 255, not 300. A pattern
    // alpha of 180 over the canvas then holds it at 180.
    const int grown = std::min(color.a + brushAlpha, 255);
    painted.a = static_cast<std::uint8_t>(
        PaintPixelIsBrushArea() ? grown : std::min<int>(patternColor.a, grown));
    return painted;
}

eng::Color32 QuibMakeupPaintKit::PaintPixelBlendColor(eng::Color32 color, std::uint8_t maskAlpha,
                                                      std::uint8_t brushAlpha,
                                                      eng::Color32 mixColor,
                                                      eng::Color32 patternColor,
                                                      eng::Color32 blendColor) const {
    // Integer scaling that rounds down: channel 200 with blend 128 gives 25600 / 255 = 100. The
    // pattern's alpha is left alone, so the tint never changes coverage.
    const auto tint = [](std::uint8_t channel, std::uint8_t blend) {
        return static_cast<std::uint8_t>(channel * blend / 255);
    };
    patternColor.r = tint(patternColor.r, blendColor.r);
    patternColor.g = tint(patternColor.g, blendColor.g);
    patternColor.b = tint(patternColor.b, blendColor.b);
    return PaintPixel(color, maskAlpha, brushAlpha, mixColor, patternColor);
}

// Needs a current layer, which CanPaint checks. The rule gets the layer's own pixel, not the
// composed one, so alpha grows only by what this layer holds; the layer must be written before the
// texel is composed from it.
void QuibMakeupPaintKit::PaintTexel(std::size_t texel, std::uint8_t maskAlpha,
                                    std::uint8_t brushAlpha, eng::Color32 patternColor,
                                    const PixelRule& rule) {
    eng::Color32& layerPixel = currentCanvasLayer_->LayerPixels[texel];
    layerPixel = rule(layerPixel, maskAlpha, brushAlpha, CurrentBrush->MixColor, patternColor);
    UpdateTargetPixel(texel, false);
}

void QuibMakeupPaintKit::UpdateTargetPixel(std::size_t texel, bool reset) {
    const eng::Color32 origin = targetOriginPixels_[texel];
    // A reset lets the origin show through whatever the mix mode.
    const bool withOrigin = mixMode_ == QBPaintMode::MixOrigin || reset;
    // The loop below stops once the budget is full, so the slots of lower layers would otherwise
    // keep alphas from the previous texel.
    std::fill(takenAlphas_.begin(), takenAlphas_.end(), 0);

    // The alpha budget is filled from the top layer down; what the layers leave may go to the
    // origin pixel.
    int total = 0;
    // With a top layer of alpha 100 and a next one of 200, the first takes 100 and the second only
    // the remaining 155; anything below gets 0.
    const auto take = [&total](int alpha) {
        const int taken = total + alpha < 255 ? alpha : 255 - total;
        total += taken;
        return taken;
    };
    std::size_t slot = sortedCanvasLayers_.size();
    for (auto it = sortedCanvasLayers_.rbegin(); it != sortedCanvasLayers_.rend() && total < 255;
         ++it)
        takenAlphas_[slot--] = take((*it)->LayerPixels[texel].a);
    if (total <= 254 && withOrigin) takenAlphas_[0] = take(origin.a);

    // Nothing to show: the texel keeps the picture the kit started from.
    if (total == 0) {
        targetPixels_[texel] = origin;
        return;
    }
    int red = 0, green = 0, blue = 0;
    const auto add = [&](eng::Color32 color, int taken) {
        // Dividing by total keeps thin paint from turning dark: red 200 taken at 100 with total
        // 100 gives 51000, and channel() brings that back to 200.
        red += color.r * taken * 255 / total;
        green += color.g * taken * 255 / total;
        blue += color.b * taken * 255 / total;
    };
    add(origin, takenAlphas_[0]);
    slot = 1;
    for (const QuibMakeupCanvasLayer* layer : sortedCanvasLayers_)
        add(layer->LayerPixels[texel], takenAlphas_[slot++]);
    const auto channel = [](int sum) {
        // 65025 is 255 * 255, the largest sum that still fits a channel after the division.
        return static_cast<std::uint8_t>(sum > 65025 ? 255 : sum / 255);
    };
    const int alpha = withOrigin ? std::max<int>(origin.a, total) : total;
    targetPixels_[texel] = {channel(red), channel(green), channel(blue),
                            static_cast<std::uint8_t>(alpha)};
}

void QuibMakeupPaintKit::ResetCurrentLayer() {
    if (!currentCanvasLayer_ || !TargetTexture()) return;
    currentCanvasLayer_->Reset();
    // The cleared layer may have covered lower ones anywhere, so the whole picture is composed
    // again.
    for (std::size_t texel = 0; texel < targetPixels_.size(); ++texel)
        UpdateTargetPixel(texel, true);
    WriteTexture(true);
}

void QuibMakeupPaintKit::Reset() {
    if (!TargetTexture()) return;
    ClearLayers();
    // With all layers empty the composition equals the origin, so a copy replaces the walk over
    // every texel.
    targetPixels_ = targetOriginPixels_;
    WriteTexture(true);
}

void QuibMakeupPaintKit::ApplyToTarget() {
    if (!TargetTexture()) return;
    // Must come before Reset, which copies the origin over the target and would otherwise wipe the
    // paint.
    targetOriginPixels_ = targetPixels_;
    Reset();
}

void QuibMakeupPaintKit::ResetByTexture(const std::shared_ptr<eng::Texture2D>& originTexture) {
    (void)RestartOn(TargetMaterial(), originTexture);
}

}  // namespace role
