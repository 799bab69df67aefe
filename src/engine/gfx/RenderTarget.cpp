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

void RenderTarget::Clear() {
    const size_t count = static_cast<size_t>(width_) * height_;
    if (HoldsFloats()) {
        floats_.assign(count, Color::Clear());
    } else {
        bytes_.assign(count, Color32{});
    }
    depthBuffer_.clear();
    depthBuffer_.shrink_to_fit();
}

float* RenderTarget::DepthBuffer() {
    if (depthBuffer_.empty()) depthBuffer_.assign(static_cast<size_t>(width_) * height_, 1.0f);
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
    const size_t i = static_cast<size_t>(y) * width_ + x;
    return HoldsFloats() ? floats_[i] : ToColor(bytes_[i]);
}

Color32 RenderTarget::Pixel32(int x, int y) const {
    const size_t i = static_cast<size_t>(y) * width_ + x;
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
    const auto fill = [&](auto& pixels, auto value) {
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
