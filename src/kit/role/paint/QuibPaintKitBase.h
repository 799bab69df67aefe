#pragma once
// What both paint kits share: they paint on the CPU into their own ARGB32 copy of one texture of
// a material. A touch arrives as a texture coordinate; a stroke becomes brush taps spaced along
// its path, and each tap samples the brush, the paint mask and the pattern for every texel it
// covers and hands them to the kit's texel update. The kit's texture takes the place of the
// material's texture for the kit's life; the original texture asset is never written.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "kit/role/paint/QuibMakeupBrush.h"
#include "kit/role/paint/QuibMakeupPattern.h"

namespace eng {
class Material;
class Texture2D;
}  // namespace eng

namespace role {

class QuibPaintKitBase {
public:
    // (texel or layer colour, paint-mask alpha, brush alpha, brush mix colour, pattern colour)
    // to the new colour.
    using PixelRule = std::function<eng::Color32(eng::Color32 color, std::uint8_t maskAlpha,
                                                 std::uint8_t brushAlpha, eng::Color32 mixColor,
                                                 eng::Color32 patternColor)>;

    virtual ~QuibPaintKitBase() = default;
    QuibPaintKitBase(const QuibPaintKitBase&) = delete;
    QuibPaintKitBase& operator=(const QuibPaintKitBase&) = delete;

    // One stroke step at the texture coordinate, then the texture is written and applied.
    void Paint(eng::Vector2 textureCoord) { Paint(textureCoord, true); }
    // As above; with isSave false the pixels are written without applying the texture.
    void Paint(eng::Vector2 textureCoord, bool isSave);
    // Ends the stroke: the next step starts a new one without bridging.
    void PaintEnd() { isPainting_ = false; }
    // Drops the kit's texture (also from the material); the kit cannot paint afterwards.
    void CleanTexture();

    // Owned by the world; null once gone.
    eng::SceneObject* Target() const { return target_.Get(); }
    const std::shared_ptr<eng::Material>& TargetMaterial() const { return targetMaterial_; }
    const std::shared_ptr<eng::Texture2D>& TargetTexture() const { return targetTexture_; }
    const std::string& TargetMaterialProperty() const { return targetMaterialProperty_; }

    std::shared_ptr<QuibMakeupBrush> CurrentBrush;
    std::shared_ptr<QuibMakeupPattern> CurrentPattern;
    std::shared_ptr<QuibMakeupMask> CurrentPaintMask;
    bool IsEraseMode = false;

    const PixelRule& PaintPixelFunc() const { return paintPixelFunc_; }
    // An empty rule puts the kit's own PaintPixel back.
    void SetPaintPixelFunc(PixelRule rule);

    virtual bool CanPaint() const;

    // The kit's paint rule: the pattern overlaid on the brush's mix colour where both the paint
    // mask and the brush let paint through.
    virtual eng::Color32 PaintPixel(eng::Color32 color, std::uint8_t maskAlpha,
                                    std::uint8_t brushAlpha, eng::Color32 mixColor,
                                    eng::Color32 patternColor) const = 0;
    // Lowers the alpha by the brush alpha where both alphas let paint through.
    static eng::Color32 ErasePixel(eng::Color32 color, std::uint8_t maskAlpha,
                                   std::uint8_t brushAlpha, eng::Color32 mixColor,
                                   eng::Color32 patternColor);

protected:
    QuibPaintKitBase();

    // The set-ups of the derived constructors; a failure is logged and leaves the kit unable to
    // paint.
    void SetupFromObject(eng::SceneObject* target, const std::string& property);
    void SetupFromMaterial(std::shared_ptr<eng::Material> material, const std::string& property);
    void SetupBlank(std::shared_ptr<eng::Material> material, const std::string& property, int width,
                    int height, eng::Color32 color);

    // Takes the texture's pixels as the picture in a new texture of the kit, set on the target
    // material; logs and returns false when there is no readable texture.
    bool AdoptTexture(const std::shared_ptr<eng::Texture2D>& source);
    // Drops the kit's texture and starts over on the texture's pixels, painting on the material.
    bool RestartOn(std::shared_ptr<eng::Material> material,
                   const std::shared_ptr<eng::Texture2D>& texture);
    // Writes the picture into the kit's texture, applied when asked.
    void WriteTexture(bool apply);
    void LogError(const std::string& text) const;

    bool PaintPixelIsBrushArea() const;
    // The red, green and blue of the pattern overlaid on the mix colour; alpha 0.
    static eng::Color32 Overlay(eng::Color32 patternColor, eng::Color32 mixColor);

    // The set-up took a new picture (the derived kit keeps what it derives from it).
    virtual void OnPictureTaken() {}
    // The message logged when the material has no texture under the property.
    virtual std::string MissingTextureMessage() const = 0;
    // Texel t of the picture under a tap, with the samples for it and the rule in force.
    virtual void PaintTexel(std::size_t texel, std::uint8_t maskAlpha, std::uint8_t brushAlpha,
                            eng::Color32 patternColor, const PixelRule& rule) = 0;

    std::vector<eng::Color32> targetPixels_;

private:
    void LogMissingMaterial() const;
    bool InitMaterial(std::shared_ptr<eng::Material> material, const std::string& property);
    void InstallTexture(std::shared_ptr<eng::Texture2D> texture, std::vector<eng::Color32> pixels);
    void Tap(eng::Vector2 corner, const PixelRule& rule);

    std::string targetMaterialProperty_;
    std::shared_ptr<eng::Texture2D> targetTexture_;
    bool isPainting_ = false;
    eng::Vector2 lastPaintPos_;
    eng::Ref<eng::SceneObject> target_;
    std::shared_ptr<eng::Material> targetMaterial_;
    PixelRule paintPixelFunc_;
};

}  // namespace role
