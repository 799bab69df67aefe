/*
 * Draws a list of cameras into one target and copies a rectangle of the picture into a new
 * texture. RenderAndRead refuses a bad rectangle before it touches a camera, then lets
 * OutputRestore record the outputs it is about to replace. The cameras in the list must not be
 * null, since they are used unchecked.
 */
#include "kit/shots/QuibShotRender.h"

#include "engine/gfx/Camera.h"

namespace kit {

namespace {

// Puts the cameras' outputs and the active target back.
class OutputRestore {
public:
    explicit OutputRestore(const std::vector<eng::Camera*>& cameras)
        : active_(eng::RenderTarget::Active()) {
        // All outputs are recorded before the first one changes, so a camera listed twice still
        // gets its original output back.
        for (eng::Camera* camera : cameras) outputs_.push_back({camera, camera->TargetTexture()});
    }
    ~OutputRestore() {
        for (auto& [camera, output] : outputs_) camera->SetTargetTexture(output);
        eng::RenderTarget::SetActive(active_);
    }
    OutputRestore(const OutputRestore&) = delete;
    OutputRestore& operator=(const OutputRestore&) = delete;

private:
    std::shared_ptr<eng::RenderTarget> active_;
    std::vector<std::pair<eng::Camera*, std::shared_ptr<eng::RenderTarget>>> outputs_;
};

}  // namespace

std::optional<eng::RenderTargetFormat> QuibShotRender::TargetFormatOf(eng::TextureFormat format) {
    switch (format) {
        case eng::TextureFormat::RGB24:
        case eng::TextureFormat::RGBA32:
        case eng::TextureFormat::ARGB32:
            // RGB24 has no alpha, yet it shares the target format of the two 32-bit layouts.
            return eng::RenderTargetFormat::ARGB32;
        case eng::TextureFormat::RGBAHalf:
            return eng::RenderTargetFormat::ARGBHalf;
        case eng::TextureFormat::RGBAFloat:
            return eng::RenderTargetFormat::ARGBFloat;
        default:
            return std::nullopt;
    }
}

bool QuibShotRender::Inside(eng::Rect rect, const eng::RenderTarget& target) {
    const auto x = static_cast<int>(rect.x), y = static_cast<int>(rect.y);
    const auto w = static_cast<int>(rect.width), h = static_cast<int>(rect.height);
    // The origin's sign is tested on the floats, because the cast turns -0.5 into 0 and would let
    // it pass. A width of 0.9 becomes 0 and is refused.
    return rect.x >= 0 && rect.y >= 0 && w > 0 && h > 0 && x + w <= target.Width() &&
           y + h <= target.Height();
}

std::shared_ptr<eng::Texture2D> QuibShotRender::RenderAndRead(
    const std::vector<eng::Camera*>& cameras, const std::shared_ptr<eng::RenderTarget>& target,
    eng::Rect rect, eng::TextureFormat format) {
    if (!target || !Inside(rect, *target)) return nullptr;
    OutputRestore restore(cameras);
    for (eng::Camera* camera : cameras) {
        camera->SetTargetTexture(target);
        camera->Render();
    }
    // The picture is drawn: its depth would only hold a second picture's worth of memory while
    // the texture is made and read.
    target->ReleaseDepth();
    // ReadPixels is given no target, so the one to read has to be made active first.
    eng::RenderTarget::SetActive(target);
    auto texture = std::make_shared<eng::Texture2D>(static_cast<int>(rect.width),
                                                    static_cast<int>(rect.height), format, false);
    // The origin is cut to whole pixels just as Inside measured it: 10.7 reads from 10.
    const eng::Rect whole{static_cast<float>(static_cast<int>(rect.x)),
                          static_cast<float>(static_cast<int>(rect.y)), rect.width, rect.height};
    if (!texture->ReadPixels(whole, 0, 0)) return nullptr;
    return texture;
}

}  // namespace kit
