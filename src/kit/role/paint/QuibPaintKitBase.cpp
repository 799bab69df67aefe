/*
 * Keeps a CPU-side picture, targetPixels_, in step with a texture it installs on a material, and
 * paints strokes into that picture. The set-ups settle the material and property first, then
 * obtain pixels, and meet in InstallTexture, which puts the picture on show and notifies the
 * derived kit. A paint step turns a texture coordinate into texels, lays down taps, lets the
 * derived kit's PaintTexel change the picture, and then copies the whole picture to the texture. A
 * set-up that fails installs no texture, which CanPaint here reports as false, so a later step
 * merely ends the stroke.
 */
#include "kit/role/paint/QuibPaintKitBase.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/Console.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Texture2D.h"
#include "kit/records/QuibData.h"
#include "meta/RuntimeTypeName.h"

namespace role {

namespace {

constexpr const char* kDefaultProperty = "_MainTex";

// The pattern channel picks the half of the overlay curve: below 128 the mix is darkened, from 128
// up it is lightened. With mix 200, pattern 64 gives 2 * 64 * 200 / 255 = 100 and pattern 192
// gives 255 - 2 * 63 * 55 / 255 = 228. Both halves stay within 0 to 255, so the cast loses
// nothing.
std::uint8_t OverlayChannel(int pattern, int mix) {
    return static_cast<std::uint8_t>(pattern < 128 ? 2 * pattern * mix / 255
                                                   : 255 - 2 * (255 - pattern) * (255 - mix) / 255);
}

}  // namespace

QuibPaintKitBase::QuibPaintKitBase() { SetPaintPixelFunc(nullptr); }

void QuibPaintKitBase::SetPaintPixelFunc(PixelRule rule) {
    if (rule) {
        paintPixelFunc_ = std::move(rule);
        return;
    }
    // The lambda holds this kit's address, which cannot go stale through a copy or move because
    // the class forbids both. PaintPixel is dispatched when a texel is painted, so the derived
    // override is reached although the base constructor installs the lambda.
    paintPixelFunc_ = [this](eng::Color32 color, std::uint8_t maskAlpha, std::uint8_t brushAlpha,
                             eng::Color32 mixColor, eng::Color32 patternColor) {
        return PaintPixel(color, maskAlpha, brushAlpha, mixColor, patternColor);
    };
}

bool QuibPaintKitBase::CanPaint() const {
    return targetTexture_ && CurrentBrush && CurrentPattern && CurrentPaintMask;
}

// The mask only opens or closes a texel: mask alpha 1 erases as much as 255. The subtraction is
// done in int, so alpha 40 under brush alpha 100 gives -60 and is held at 0 instead of wrapping.
eng::Color32 QuibPaintKitBase::ErasePixel(eng::Color32 color, std::uint8_t maskAlpha,
                                          std::uint8_t brushAlpha, eng::Color32 /*mixColor*/,
                                          eng::Color32 /*patternColor*/) {
    if (maskAlpha != 0 && brushAlpha != 0)
        color.a = static_cast<std::uint8_t>(std::max(color.a - brushAlpha, 0));
    return color;
}

eng::Color32 QuibPaintKitBase::Overlay(eng::Color32 patternColor, eng::Color32 mixColor) {
    return {OverlayChannel(patternColor.r, mixColor.r), OverlayChannel(patternColor.g, mixColor.g),
            OverlayChannel(patternColor.b, mixColor.b), 0};
}

bool QuibPaintKitBase::PaintPixelIsBrushArea() const {
    return CurrentPattern &&
           CurrentPattern->PatternFillMode == QuibMakeupPattern::FillMode::BrushArea;
}

// typeid looks at the dynamic type, so the text is prefixed for the derived kit; inside a derived
// constructor that is the class whose constructor is running.
void QuibPaintKitBase::LogError(const std::string& text) const {
    eng::Console::LogError(meta::RuntimeFullName(typeid(*this)) + text);
}

void QuibPaintKitBase::SetupFromObject(eng::SceneObject* target, const std::string& property) {
    auto* renderer = target ? target->GetComponent<eng::Renderer>() : nullptr;
    if (!renderer || !renderer->SharedMaterial()) {
        LogError("->Constructor: target material not found in object !");
        return;
    }
    target_ = target;
    SetupFromMaterial(renderer->GetMaterial(), property);
}

// Both values are stored before the check and remain set after a failure. Callers stop on false,
// since their next steps use the property on the material.
bool QuibPaintKitBase::InitMaterial(std::shared_ptr<eng::Material> material,
                                    const std::string& property) {
    targetMaterial_ = std::move(material);
    targetMaterialProperty_ = property.empty() ? kDefaultProperty : property;
    if (targetMaterial_ && targetMaterial_->HasProperty(targetMaterialProperty_)) return true;
    LogMissingMaterial();
    return false;
}

void QuibPaintKitBase::LogMissingMaterial() const {
    LogError("->InitMaterial: target material or property not found !");
}

bool QuibPaintKitBase::RestartOn(std::shared_ptr<eng::Material> material,
                                 const std::shared_ptr<eng::Texture2D>& texture) {
    // Must run while targetMaterial_ is still the old material, because that is where the kit's
    // texture has to be taken off. The old texture is therefore gone even when a check below
    // fails.
    CleanTexture();
    if (!texture) {
        LogError(MissingTextureMessage());
        return false;
    }
    targetMaterial_ = std::move(material);
    if (!targetMaterial_) {
        LogMissingMaterial();
        return false;
    }
    // Still empty when no set-up got as far as InitMaterial, for instance after an object without
    // a material.
    if (targetMaterialProperty_.empty()) targetMaterialProperty_ = kDefaultProperty;
    return AdoptTexture(texture);
}

// A missing texture and one that is not a Texture2D both reach AdoptTexture as null and are logged
// the same way.
void QuibPaintKitBase::SetupFromMaterial(std::shared_ptr<eng::Material> material,
                                         const std::string& property) {
    if (!InitMaterial(std::move(material), property)) return;
    (void)AdoptTexture(std::dynamic_pointer_cast<eng::Texture2D>(
        targetMaterial_->GetTexture(targetMaterialProperty_)));
}

void QuibPaintKitBase::SetupBlank(std::shared_ptr<eng::Material> material,
                                  const std::string& property, int width, int height,
                                  eng::Color32 color) {
    if (!InitMaterial(std::move(material), property)) return;
    // The texture keeps its sides within the engine's limits; the picture follows them.
    auto texture = std::make_shared<eng::Texture2D>(width, height, eng::TextureFormat::ARGB32);
    const int pixelCount = texture->Width() * texture->Height();
    InstallTexture(std::move(texture), kit::QuibData::CreateArray(pixelCount, color));
}

bool QuibPaintKitBase::AdoptTexture(const std::shared_ptr<eng::Texture2D>& source) {
    if (!source) {
        LogError(MissingTextureMessage());
        return false;
    }
    std::vector<eng::Color32> pixels = source->GetPixels32();
    if (pixels.empty()) {
        LogError("->InitTarget: target texture not readable ! = " + targetMaterialProperty_);
        return false;
    }
    InstallTexture(std::make_shared<eng::Texture2D>(source->Width(), source->Height(),
                                                    eng::TextureFormat::ARGB32),
                   std::move(pixels));
    return true;
}

// Needs a non-null targetMaterial_, which the set-ups and RestartOn check beforehand. The pixels
// are applied before the material receives the texture, and OnPictureTaken comes last so that the
// derived kit finds picture, texture and material in their new state.
void QuibPaintKitBase::InstallTexture(std::shared_ptr<eng::Texture2D> texture,
                                      std::vector<eng::Color32> pixels) {
    targetTexture_ = std::move(texture);
    targetPixels_ = std::move(pixels);
    WriteTexture(true);
    targetMaterial_->SetTexture(targetMaterialProperty_, targetTexture_);
    OnPictureTaken();
}

void QuibPaintKitBase::WriteTexture(bool apply) {
    if (!targetTexture_) return;
    (void)targetTexture_->SetPixels32(targetPixels_);
    if (apply) targetTexture_->Apply(false);
}

// The material is cleared only while it still shows the kit's texture; a texture set there by
// other code stays. targetPixels_ is kept.
void QuibPaintKitBase::CleanTexture() {
    if (targetTexture_ && targetMaterial_ &&
        targetMaterial_->GetTexture(targetMaterialProperty_) == targetTexture_)
        targetMaterial_->SetTexture(targetMaterialProperty_, nullptr);
    targetTexture_.reset();
}

void QuibPaintKitBase::Paint(eng::Vector2 textureCoord, bool isSave) {
    if (!CanPaint()) {
        // Ending the stroke keeps a later step, once painting is possible again, from bridging
        // from an outdated position.
        PaintEnd();
        return;
    }
    const float width = static_cast<float>(targetTexture_->Width());
    const float height = static_cast<float>(targetTexture_->Height());
    const eng::Vector2 position{textureCoord.x * width, textureCoord.y * height};
    if (!isPainting_) {
        isPainting_ = true;
        // The first step starts from its own position, so delta is zero and only the final tap
        // below is made.
        lastPaintPos_ = position;
    }
    const PixelRule eraseRule = ErasePixel;
    const PixelRule& rule = IsEraseMode ? eraseRule : paintPixelFunc_;
    const eng::Vector2 extents = CurrentBrush->Extents();

    // Taps spaced along the way from the last position; a jump of a quarter of the texture or
    // more is a new touch, not a stroke, and is not bridged.
    const eng::Vector2 delta = position - lastPaintPos_;
    if (std::abs(delta.x) < width / 4 && std::abs(delta.y) < height / 4) {
        const eng::Vector2 spacing = CurrentBrush->PointMaxSpacing();
        // A move of 100 texels with a spacing of 30 gives ceil(3.33) = 4 steps: taps at 25, 50 and
        // 75 here, and the one at 100 after the loop. The start is skipped because the previous
        // step already tapped it.
        const int steps = static_cast<int>(
            std::ceil(std::max(std::abs(delta.x) / spacing.x, std::abs(delta.y) / spacing.y)));
        for (int k = 1; k < steps; ++k)
            Tap(lastPaintPos_ + delta * (static_cast<float>(k) / steps) - extents, rule);
    }
    Tap(position - extents, rule);
    WriteTexture(isSave);
    lastPaintPos_ = position;
}

// Dereferences the brush, mask, pattern and texture unchecked, so it relies on Paint having passed
// CanPaint.
void QuibPaintKitBase::Tap(eng::Vector2 corner, const PixelRule& rule) {
    const QuibMakeupBrush& brush = *CurrentBrush;
    const QuibMakeupMask& paintMask = *CurrentPaintMask;
    const QuibMakeupPattern& pattern = *CurrentPattern;
    const int textureWidth = targetTexture_->Width();
    const int textureHeight = targetTexture_->Height();
    const int sizeX = static_cast<int>(brush.Size().x);
    const int sizeY = static_cast<int>(brush.Size().y);
    // Brush samples per texel: a mask 64 wide on a brush 32 wide steps by 2, starting half a step
    // in, at sample 1.
    const float brushStepX = static_cast<float>(brush.MaskWidth()) / sizeX;
    const float brushStepY = static_cast<float>(brush.MaskHeight()) / sizeY;

    // The brush rectangle clipped to the texture, with the brush sample it starts from. A corner
    // that is no number or far outside paints nothing; it is held near the texture before it is
    // truncated to whole texels.
    if (!std::isfinite(corner.x) || !std::isfinite(corner.y)) return;
    // The limits still mean "nothing to paint": at -sizeX - 1 the column count becomes -1, and at
    // textureWidth it becomes 0. Converting a float outside the int range would be undefined,
    // hence the clamp before the cast.
    int x = static_cast<int>(
        std::clamp(corner.x, -static_cast<float>(sizeX) - 1, static_cast<float>(textureWidth)));
    int y = static_cast<int>(
        std::clamp(corner.y, -static_cast<float>(sizeY) - 1, static_cast<float>(textureHeight)));
    int columns = sizeX;
    int rows = sizeY;
    float brushU = brushStepX * 0.5f;
    float brushV = brushStepY * 0.5f;
    if (x < 0) {
        // With size 32, step 2 and x = -3, 29 columns remain and sampling starts at 2 * 3.5 = 7,
        // the sample the fourth column of the unclipped brush would read.
        columns = sizeX + x;
        brushU = brushStepX * (0.5f - static_cast<float>(x));
        x = 0;
    }
    if (x + columns >= textureWidth) columns = textureWidth - x;
    if (y < 0) {
        rows = sizeY + y;
        brushV = brushStepY * (0.5f - static_cast<float>(y));
        y = 0;
    }
    if (y + rows >= textureHeight) rows = textureHeight - y;
    // Only rows need the test; with fewer than one column the inner loop does not run.
    if (rows < 1) return;

    const float patternWidth = static_cast<float>(pattern.MaskWidth());
    const float patternHeight = static_cast<float>(pattern.MaskHeight());
    float patternU, patternV, patternStepX, patternStepY;
    // The pattern is stretched once over the whole texture, so overlapping taps read the same
    // pattern pixel for a texel. A pattern 256 wide on a texture 1024 wide steps by 0.25, and
    // texel 100 reads 25.125, pixel 25.
    if (pattern.PatternFillMode == QuibMakeupPattern::FillMode::CanvasArea) {
        patternStepX = patternWidth / textureWidth;
        patternStepY = patternHeight / textureHeight;
        patternU = patternStepX * (static_cast<float>(x) + 0.5f);
        patternV = patternStepY * (static_cast<float>(y) + 0.5f);
    } else {
        // Here the pattern spans the brush rectangle and moves with it. Deriving its start from
        // brushU and brushV carries over the shift made by clipping at the left or lower bound.
        patternStepX = brushStepX * (patternWidth / brush.MaskWidth());
        patternStepY = brushStepY * (patternHeight / brush.MaskHeight());
        patternU = brushU * patternWidth / brush.MaskWidth();
        patternV = brushV * patternHeight / brush.MaskHeight();
    }
    const float maskStepX = static_cast<float>(paintMask.MaskWidth()) / textureWidth;
    const float maskStepY = static_cast<float>(paintMask.MaskHeight()) / textureHeight;

    for (int r = 0; r < rows; ++r) {
        const int row = y + r;
        const int maskRow = static_cast<int>((static_cast<float>(row) + 0.5f) * maskStepY);
        // Each position is computed from the start instead of being summed up, so rounding errors
        // do not build up across the rectangle.
        const int brushRow = static_cast<int>(brushV + r * brushStepY);
        const int patternRow = static_cast<int>(patternV + r * patternStepY);
        for (int c = 0; c < columns; ++c) {
            const int column = x + c;
            const std::uint8_t maskAlpha = paintMask.AlphaAt(
                static_cast<int>((static_cast<float>(column) + 0.5f) * maskStepX), maskRow);
            const std::uint8_t brushAlpha =
                brush.AlphaAt(static_cast<int>(brushU + c * brushStepX), brushRow);
            const eng::Color32 patternColor =
                pattern.PixelAt(static_cast<int>(patternU + c * patternStepX), patternRow);
            // Called for every covered texel, even where an alpha is 0; leaving such texels alone
            // is up to the rule or the derived kit. The index is row-major, as in targetPixels_.
            PaintTexel(static_cast<std::size_t>(row) * textureWidth + column, maskAlpha, brushAlpha,
                       patternColor, rule);
        }
    }
}

}  // namespace role
