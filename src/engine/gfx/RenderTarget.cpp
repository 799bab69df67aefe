#include "engine/gfx/RenderTarget.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/gfx/Camera.h"

namespace eng {

namespace {
std::shared_ptr<RenderTarget>& ActiveTarget() {
    static std::shared_ptr<RenderTarget> active;
    return active;
}

}  // namespace

RenderTarget::RenderTarget(int width, int height, int depth, RenderTargetFormat format,
                           int antiAliasing)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      depth_(depth),
      format_(format),
      antiAliasing_(std::max(1, antiAliasing)) {
    Clear();
}

bool RenderTarget::HoldsFloats() const {
    return format_ == RenderTargetFormat::ARGBHalf || format_ == RenderTargetFormat::ARGBFloat;
}

size_t RenderTarget::PixelCount() const { return static_cast<size_t>(width_) * height_; }

bool RenderTarget::OneColour() const {
    return (HoldsFloats() ? floats_.size() : bytes_.size()) == 1;
}

void RenderTarget::Clear() {
    // The memory goes back at once: a released target may stay referenced for long.
    bytes_ = {};
    floats_ = {};
    depthBuffer_ = {};
    if (HoldsFloats()) {
        floats_.assign(1, Color::Clear());
    } else {
        bytes_.assign(1, Color32{});
    }
}

void RenderTarget::Spread() {
    if (!OneColour()) return;
    if (HoldsFloats()) {
        const Color colour = floats_.front();
        floats_.assign(PixelCount(), colour);
    } else {
        const Color32 colour = bytes_.front();
        bytes_.assign(PixelCount(), colour);
    }
}

Color32* RenderTarget::Bytes() {
    if (HoldsFloats()) return nullptr;
    Spread();
    return bytes_.data();
}

Color* RenderTarget::Floats() {
    if (!HoldsFloats()) return nullptr;
    Spread();
    return floats_.data();
}

float* RenderTarget::DepthBuffer() {
    if (depthBuffer_.empty()) depthBuffer_.assign(PixelCount(), 1.0f);
    return depthBuffer_.data();
}

void RenderTarget::ClearDepth(int x, int y, int width, int height) {
    if (depthBuffer_.empty()) return;  // nothing drawn yet: all of it is far
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width_, x + width), y1 = std::min(height_, y + height);
    for (int row = y0; row < y1; ++row) {
        std::fill(depthBuffer_.begin() + static_cast<std::ptrdiff_t>(row) * width_ + x0,
                  depthBuffer_.begin() + static_cast<std::ptrdiff_t>(row) * width_ + x1, 1.0f);
    }
}

void RenderTarget::MarkDrawn() { drawnFrame_ = Time::FrameCount(); }

Color RenderTarget::Pixel(int x, int y) const {
    const size_t i = OneColour() ? 0 : static_cast<size_t>(y) * width_ + x;
    return HoldsFloats() ? floats_[i] : ToColor(bytes_[i]);
}

Color32 RenderTarget::Pixel32(int x, int y) const {
    const size_t i = OneColour() ? 0 : static_cast<size_t>(y) * width_ + x;
    return HoldsFloats() ? ToColor32(floats_[i]) : bytes_[i];
}

std::shared_ptr<RenderTarget> RenderTarget::GetTemporary(int width, int height, int depth,
                                                         RenderTargetFormat format,
                                                         int antiAliasing) {
    return std::make_shared<RenderTarget>(width, height, depth, format, antiAliasing);
}

void RenderTarget::ReleaseTemporary(const std::shared_ptr<RenderTarget>& target) {
    if (!target) return;
    if (ActiveTarget() == target) ActiveTarget().reset();
    target->released_ = true;
    target->Clear();
}

const std::shared_ptr<RenderTarget>& RenderTarget::Active() { return ActiveTarget(); }

void RenderTarget::SetActive(std::shared_ptr<RenderTarget> target) {
    ActiveTarget() = std::move(target);
}

void RenderTarget::Fill(int x, int y, int width, int height, Color color) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width_, x + width), y1 = std::min(height_, y + height);
    if (x0 >= x1 || y0 >= y1) return;
    const bool whole = x0 == 0 && y0 == 0 && x1 == width_ && y1 == height_;
    const auto fill = [&](auto& pixels, auto value) {
        if (whole) {
            pixels.assign(1, value);  // keeps the buffer's room for the next draw
            return;
        }
        Spread();
        for (int row = y0; row < y1; ++row) {
            std::fill(pixels.begin() + static_cast<std::ptrdiff_t>(row) * width_ + x0,
                      pixels.begin() + static_cast<std::ptrdiff_t>(row) * width_ + x1, value);
        }
    };
    if (HoldsFloats()) {
        fill(floats_, color);
    } else {
        fill(bytes_, ToColor32(color));
    }
}

void RenderTarget::Resolve() {
    if (drawnFrame_ == Time::FrameCount()) return;
    std::vector<Camera*> drawing;
    for (Camera* camera : Camera::AllEnabled()) {
        if (camera->TargetTexture().get() == this) drawing.push_back(camera);
    }
    std::stable_sort(drawing.begin(), drawing.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    for (Camera* camera : drawing) camera->Render();
}

}  // namespace eng
