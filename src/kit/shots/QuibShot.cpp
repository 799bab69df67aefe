/*
 * Turns one camera's view into a texture by way of a temporary render target. CaptureScreen gets a
 * target sized to the camera, points both the camera and the active target at it, captures once or
 * twice, and lets guard objects undo the changes. The order matters: RetainRenderTexture rewrites
 * the rectangle into target pixels, and CaptureRectTexture finds its target through the active
 * one, so both must be settled before rendering. With fixAlpha, two captures of the same rectangle
 * are combined pixel by pixel.
 */
#include "kit/shots/QuibShot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/Console.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Camera.h"
#include "kit/base/QuibMath.h"
#include "kit/shots/QuibShotRender.h"

namespace kit {

namespace {

// Puts the camera's target and the active target back however the capture ends.
class TargetRestore {
public:
    explicit TargetRestore(eng::Camera& camera)
        : camera_(camera),
          cameraTarget_(camera.TargetTexture()),
          activeTarget_(eng::RenderTarget::Active()) {}
    ~TargetRestore() {
        camera_.SetTargetTexture(cameraTarget_);
        eng::RenderTarget::SetActive(activeTarget_);
    }
    // A copy would put the targets back a second time, when its own life ends.
    TargetRestore(const TargetRestore&) = delete;
    TargetRestore& operator=(const TargetRestore&) = delete;

private:
    eng::Camera& camera_;
    // Holding shared pointers keeps the earlier targets alive while the capture has replaced them;
    // a null one is put back as null.
    std::shared_ptr<eng::RenderTarget> cameraTarget_;
    std::shared_ptr<eng::RenderTarget> activeTarget_;
};

// Hands the temporary target back however the capture ends.
class TemporaryTarget {
public:
    explicit TemporaryTarget(std::shared_ptr<eng::RenderTarget> target)
        : target_(std::move(target)) {}
    // Also runs when no target was made, because CaptureScreen builds this guard before testing
    // the pointer.
    ~TemporaryTarget() { QuibShot::ReleaseRenderTexture(target_); }
    // A copy would hand the same target back twice.
    TemporaryTarget(const TemporaryTarget&) = delete;
    TemporaryTarget& operator=(const TemporaryTarget&) = delete;
    const std::shared_ptr<eng::RenderTarget>& Get() const { return target_; }

private:
    std::shared_ptr<eng::RenderTarget> target_;
};

// Puts the camera's clearing back after the two fix-alpha captures.
class ClearRestore {
public:
    explicit ClearRestore(eng::Camera& camera)
        : camera_(camera), flags_(camera.clearFlags), background_(camera.backgroundColor) {}
    ~ClearRestore() {
        camera_.backgroundColor = background_;
        camera_.clearFlags = flags_;
    }
    ClearRestore(const ClearRestore&) = delete;
    ClearRestore& operator=(const ClearRestore&) = delete;

private:
    eng::Camera& camera_;
    eng::CameraClearFlags flags_;
    eng::Color background_;
};

// Near one the fixed 1e-5 outweighs the relative 1e-6, so 1.000005 counts as one and 1.0001 does
// not.
bool ApproximatelyOne(float value) {
    return std::fabs(value - 1.0f) < std::max(1e-6f * std::max(std::fabs(value), 1.0f), 1e-5f);
}

}  // namespace

std::shared_ptr<eng::Texture2D> QuibShot::CaptureScreen(eng::Rect captureRect, eng::Camera* camera,
                                                        float scaleFactor,
                                                        eng::TextureFormat format, int antiAliasing,
                                                        bool fixAlpha) {
    if (!camera) camera = eng::Camera::Main();
    if (!camera) {
        eng::Console::LogError("QuibShot->CaptureScreenshot: NO available camera!");
        return nullptr;
    }
    // captureRect goes in by reference: from here on it is in target pixels, not camera pixels.
    TemporaryTarget target(
        RetainRenderTexture(captureRect, *camera, scaleFactor, format, antiAliasing));
    if (!target.Get()) return nullptr;
    std::shared_ptr<eng::Texture2D> texture;
    {
        // This guard ends with the inner block, so the camera and the active target have let go of
        // the temporary target before it is released.
        TargetRestore restore(*camera);
        eng::RenderTarget::SetActive(target.Get());
        // RenderAndRead sets and restores the camera's output itself, so between the two fix-alpha
        // renders the camera falls back to this target.
        camera->SetTargetTexture(target.Get());
        texture = fixAlpha ? CaptureRectFixAlphaTexture(captureRect, *camera, format)
                           : CaptureRectTexture(captureRect, *camera, format);
        // Applied last, once the alpha correction has written its pixels. Direct callers of the
        // two CaptureRect methods do not get this step.
        if (texture) texture->Apply(false);
    }
    return texture;
}

std::shared_ptr<eng::RenderTarget> QuibShot::RetainRenderTexture(eng::Rect& captureRect,
                                                                 const eng::Camera& camera,
                                                                 float scaleFactor,
                                                                 eng::TextureFormat textureFormat,
                                                                 int antiAliasing) {
    // The format is checked before the rectangle is touched, so a refused format leaves the
    // caller's rectangle as it was.
    const auto targetFormat = QuibShotRender::TargetFormatOf(textureFormat);
    if (!targetFormat) {
        eng::Console::LogError(std::string("QuibShot->CaptureScreenshot: texture format [") +
                               eng::TextureFormatName(textureFormat) + "] NOT supported!");
        return nullptr;
    }
    float width = static_cast<float>(camera.PixelWidth());
    float height = static_cast<float>(camera.PixelHeight());
    // A 1920 x 1080 camera at 0.5 gives a 960 x 540 target. At a scale of about one, the camera's
    // whole pixel counts are used as they are.
    if (!ApproximatelyOne(scaleFactor)) {
        width = QuibMath::Round(width * scaleFactor);
        height = QuibMath::Round(height * scaleFactor);
        captureRect = QuibMath::Scale(captureRect, scaleFactor);
    }
    // Needed at scale one too: CaptureRectTexture cuts each value down to an int, so an unrounded
    // 10.9 would become 10.
    captureRect = QuibMath::Round(captureRect);
    return eng::RenderTarget::GetTemporary(static_cast<int>(width), static_cast<int>(height), 24,
                                           *targetFormat, antiAliasing);
}

void QuibShot::ReleaseRenderTexture(const std::shared_ptr<eng::RenderTarget>& renderTexture) {
    eng::RenderTarget::ReleaseTemporary(renderTexture);
}

std::shared_ptr<eng::Texture2D> QuibShot::CaptureRectTexture(eng::Rect captureRect,
                                                             eng::Camera& camera,
                                                             eng::TextureFormat format) {
    const std::shared_ptr<eng::RenderTarget> active = eng::RenderTarget::Active();
    if (!active) {
        eng::Console::LogError("QuibShot->CaptureRectTexture: no render target is active");
        return nullptr;
    }
    const int x = static_cast<int>(captureRect.x), y = static_cast<int>(captureRect.y);
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    // The far edge is taken from the unclipped x, so clipping the near side does not shift it: x =
    // -10 with width 100 on a 1000-wide target gives x0 = 0 and x1 = 90, a texture 90 wide.
    const int x1 = std::min(x + static_cast<int>(captureRect.width), active->Width());
    const int y1 = std::min(y + static_cast<int>(captureRect.height), active->Height());
    // Catches a zero or negative size as well as a rectangle wholly off the target.
    if (x1 <= x0 || y1 <= y0) {
        eng::Console::LogError(
            "QuibShot->CaptureRectTexture: the capture rectangle lies outside the render target");
        return nullptr;
    }
    const eng::Rect clipped{static_cast<float>(x0), static_cast<float>(y0),
                            static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)};
    return QuibShotRender::RenderAndRead({&camera}, active, clipped, format);
}

std::shared_ptr<eng::Texture2D> QuibShot::CaptureRectFixAlphaTexture(eng::Rect captureRect,
                                                                     eng::Camera& camera,
                                                                     eng::TextureFormat format) {
    ClearRestore restore(camera);
    // Both captures need a plain, known background; the alpha is worked out from how far each
    // pixel changes between them.
    camera.clearFlags = eng::CameraClearFlags::SolidColor;
    camera.backgroundColor = eng::Color::Black();
    const std::shared_ptr<eng::Texture2D> black = CaptureRectTexture(captureRect, camera, format);
    if (!black) return nullptr;
    camera.backgroundColor = eng::Color::White();
    // The second capture becomes the result and is corrected in place; the first only serves as
    // the reference.
    std::shared_ptr<eng::Texture2D> white = CaptureRectTexture(captureRect, camera, format);
    if (!white) return nullptr;
    CorrectWhiteBgTextureColors(*white, *black);
    return white;
}

void QuibShot::CorrectWhiteBgTextureColors(eng::Texture2D& whiteBgTexture,
                                           const eng::Texture2D& blackBgTexture) {
    // Textures hold bytes: the pixels are taken and put back as bytes, with the same formula on
    // the channel values as for one colour.
    std::vector<eng::Color32> white = whiteBgTexture.GetPixels32();
    const std::vector<eng::Color32> black = blackBgTexture.GetPixels32();
    // The loop indexes both lists with one counter, so they must be equally long. On a mismatch
    // the white capture stays uncorrected.
    if (white.size() != black.size()) {
        eng::Console::LogError(
            "QuibShot->CorrectWhiteBgTextureColors: the captures differ in size");
        return;
    }
    // Built once, on the first call, so converting a pixel takes four lookups instead of four
    // divisions; byte 51 maps to 0.2.
    static const auto channels = [] {
        std::array<float, 256> values{};
        for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<float>(i) / 255.0f;
        return values;
    }();
    const auto color = [](eng::Color32 c) {
        return eng::Color{channels[c.r], channels[c.g], channels[c.b], channels[c.a]};
    };
    for (size_t i = 0; i < white.size(); ++i) {
        // The same early exit as in CorrectWhiteBgColor, taken before any conversion.
        if (black[i] == eng::Color32{}) continue;
        eng::Color pixel = color(white[i]);
        CorrectWhiteBgColor(pixel, color(black[i]));
        white[i] = eng::ToColor32(pixel);
    }
    (void)whiteBgTexture.SetPixels32(white);
}

void QuibShot::CorrectWhiteBgColor(eng::Color& whiteBgColor, eng::Color blackBgColor) {
    if (blackBgColor == eng::Color::Clear()) return;
    // Worked example: red 0.8 at alpha 0.5 shows 0.4 over black and 0.9 over white, so a = 0.4 +
    // (1 - 0.9) = 0.5, and 0.4 / 0.5 gives back 0.8. Red alone is enough because both backgrounds
    // are grey, so the alpha shifts each channel equally.
    const float a = std::clamp(blackBgColor.r + (1 - whiteBgColor.r), 0.0f, 1.0f);
    // A pure background pixel reads 0 over black and 1 over white, so a is 0; leaving here also
    // keeps the division below from dividing by zero.
    if (a <= 0) {
        whiteBgColor = {1, 1, 1, 0};
        return;
    }
    // Over black a pixel shows its colour times its alpha.
    const auto channel = [a](float over) { return std::clamp(over / a, 0.0f, 1.0f); };
    // The alpha comes from red only, so another channel can exceed it: 0.6 over an alpha of 0.5
    // would be 1.2 and is held at 1.
    whiteBgColor = {channel(blackBgColor.r), channel(blackBgColor.g), channel(blackBgColor.b), a};
}

void QuibShot::DestroyObject(eng::SceneObject* obj) {
    if (obj) eng::SceneObject::Destroy(obj);
}

}  // namespace kit
