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

// Buffers given up by targets, for later ones to fill; never destroyed, as targets may outlive
// statics at exit.
constexpr size_t kSpareBuffers = 3;

template <class T>
std::vector<std::vector<T>>& Spares() {
    static auto& spares = *new std::vector<std::vector<T>>();
    return spares;
}

template <class T>
void GiveUp(std::vector<T>& buffer) {
    // A one-colour target's single pixel is not worth a place.
    std::vector<std::vector<T>>& spares = Spares<T>();
    if (buffer.capacity() > 1 && spares.size() < kSpareBuffers) spares.push_back(std::move(buffer));
    buffer = {};
}

// `count` copies of `value`, in a spare buffer when one is large enough.
template <class T>
void Refill(std::vector<T>& buffer, size_t count, T value) {
    std::vector<std::vector<T>>& spares = Spares<T>();
    const auto fits = std::find_if(spares.begin(), spares.end(), [count](const std::vector<T>& b) {
        return b.capacity() >= count;
    });
    if (buffer.capacity() < count && fits != spares.end()) {
        buffer = std::move(*fits);
        spares.erase(fits);
    }
    buffer.assign(count, value);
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

RenderTarget::~RenderTarget() {
    GiveUp(bytes_);
    GiveUp(floats_);
    GiveUp(depthBuffer_);
}

bool RenderTarget::HoldsFloats() const {
    return format_ == RenderTargetFormat::ARGBHalf || format_ == RenderTargetFormat::ARGBFloat;
}

size_t RenderTarget::PixelCount() const { return static_cast<size_t>(width_) * height_; }

bool RenderTarget::OneColour() const {
    return (HoldsFloats() ? floats_.size() : bytes_.size()) == 1;
}

void RenderTarget::Clear() {
    GiveUp(bytes_);
    GiveUp(floats_);
    GiveUp(depthBuffer_);
    if (HoldsFloats()) {
        floats_.assign(1, Color::Clear());
    } else {
        bytes_.assign(1, Color32{});
    }
}

void RenderTarget::Spread() {
    if (!OneColour()) return;
    if (HoldsFloats()) {
        Refill(floats_, PixelCount(), floats_.front());
    } else {
        Refill(bytes_, PixelCount(), bytes_.front());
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
    if (depthBuffer_.empty()) Refill(depthBuffer_, PixelCount(), 1.0f);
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
