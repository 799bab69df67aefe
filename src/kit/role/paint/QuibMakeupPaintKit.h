#pragma once
// Make-up painted in layers: each tap writes into the current canvas layer, and every touched
// texel is composed again from all layers, the highest id on top, over the origin pixels (the
// picture as the kit took it). The layers fill an alpha budget of 255 from the top down.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kit/role/paint/QBPaintMode.h"
#include "kit/role/paint/QuibMakeupCanvasLayer.h"
#include "kit/role/paint/QuibPaintKitBase.h"

namespace role {

class QuibMakeupPaintKit final : public QuibPaintKitBase {
public:
    // Not set up: it cannot paint.
    QuibMakeupPaintKit() = default;
    // Paints the material instance of the object's renderer.
    QuibMakeupPaintKit(eng::SceneObject* target, const std::string& property);
    QuibMakeupPaintKit(std::shared_ptr<eng::Material> material, const std::string& property);
    // Starts from a blank texture of that size filled with the colour.
    QuibMakeupPaintKit(std::shared_ptr<eng::Material> material, const std::string& property,
                       int width, int height, eng::Color32 color);

    void SetMixMode(QBPaintMode mode) { mixMode_ = mode; }

    // Makes the layer current, creating it transparent when new.
    void SetCurrentCanvasLayer(int layerId);
    const QuibMakeupCanvasLayer* CurrentCanvasLayer() const { return currentCanvasLayer_; }

    bool CanPaint() const override;

    // Clears the current layer and composes every texel again.
    void ResetCurrentLayer();
    // Clears every layer and shows the origin pixels.
    void Reset();
    // What is painted becomes the origin; all layers start empty.
    void ApplyToTarget();
    // Starts over on the texture's pixels in a new texture of the kit.
    void ResetByTexture(const std::shared_ptr<eng::Texture2D>& originTexture);

    const std::vector<eng::Color32>& TargetPixels() const { return targetPixels_; }
    const std::vector<eng::Color32>& TargetOriginPixels() const { return targetOriginPixels_; }

    // Overlay paint; the alpha grows by the brush alpha, held under the pattern's alpha when the
    // pattern covers the canvas.
    eng::Color32 PaintPixel(eng::Color32 color, std::uint8_t maskAlpha, std::uint8_t brushAlpha,
                            eng::Color32 mixColor, eng::Color32 patternColor) const override;
    // PaintPixel of the pattern tinted by the blend colour: each colour channel of the pattern is
    // scaled by the blend colour's (white leaves it as it is).
    eng::Color32 PaintPixelBlendColor(eng::Color32 color, std::uint8_t maskAlpha,
                                      std::uint8_t brushAlpha, eng::Color32 mixColor,
                                      eng::Color32 patternColor, eng::Color32 blendColor) const;

private:
    void OnPictureTaken() override;
    std::string MissingTextureMessage() const override;
    void PaintTexel(std::size_t texel, std::uint8_t maskAlpha, std::uint8_t brushAlpha,
                    eng::Color32 patternColor, const PixelRule& rule) override;
    void UpdateTargetPixel(std::size_t texel, bool reset);
    void ClearLayers();

    std::vector<eng::Color32> targetOriginPixels_;
    std::map<int, QuibMakeupCanvasLayer> canvasLayers_;
    // The same layers by ascending id, for composing without walking the map.
    std::vector<QuibMakeupCanvasLayer*> sortedCanvasLayers_;
    // The alpha each part takes while one texel is composed: slot 0 the origin pixel, slot k + 1
    // the k-th layer by ascending id.
    std::vector<int> takenAlphas_{0};
    QuibMakeupCanvasLayer* currentCanvasLayer_ = nullptr;
    QBPaintMode mixMode_ = QBPaintMode::MixOrigin;
};

}  // namespace role
