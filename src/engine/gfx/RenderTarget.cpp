/*
 * Keeps a picture's colours and depth as real buffers or, while one value covers them all, as a
 * flag that stands for that value. Writers of the whole target set the flag, and partial writers
 * and buffer readers spread the value into memory first. Surface instead passes the owed fill on
 * to the draw and drops the flag. While a flag is set its buffer may hold stale or unset values,
 * so code that touches a buffer must check the flag first. Resolve renders the cameras aimed at
 * the target when the current frame has not been marked as drawn.
 */
#include "engine/gfx/RenderTarget.h"

#include <algorithm>
#include <utility>

#include "engine/Time.h"
#include "engine/gfx/Camera.h"

namespace eng {

namespace {

// Gives a buffer's memory back (assigning `{}` would only empty it, keeping its room).
template <typename Buffer>
void Free(Buffer& buffer) {
    Buffer().swap(buffer);
}

std::shared_ptr<RenderTarget>& ActiveTarget() {
    // Shared ownership keeps the active target alive until another is set or it is released.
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
    // ARGB32 and Depth both give false, so a Depth target keeps its colours in bytes.
    return format_ == RenderTargetFormat::ARGBHalf || format_ == RenderTargetFormat::ARGBFloat;
}

size_t RenderTarget::PixelCount() const { return static_cast<size_t>(width_) * height_; }

void RenderTarget::Clear() {
    // The memory goes back at once: a released target may stay referenced for long.
    Free(bytes_);
    Free(floats_);
    ReleaseDepth();
    SetOneColour(Color::Clear());
}

void RenderTarget::SetOneColour(Color color) {
    oneColour_ = true;
    // Both forms are kept, so a float target returns the exact colour while a byte target returns
    // it rounded as a stored pixel would be.
    byteColour_ = ToColor32(color);
    floatColour_ = color;
}

void RenderTarget::MakeRoom(bool withDepth) {
    // A buffer is either empty or sized for every pixel. None is filled here: the colour or far
    // depth it stands for is set by whoever needs it first (a draw's bands, on the helpers).
    if (HoldsFloats() && floats_.empty()) floats_.resize(PixelCount());
    if (!HoldsFloats() && bytes_.empty()) bytes_.resize(PixelCount());
    if (withDepth && !depthBuffer_) {
        // The new memory holds unset values, so farDepth_ must go up with it; otherwise a depth
        // test could read garbage.
        depthBuffer_ = std::make_unique_for_overwrite<float[]>(PixelCount());
        farDepth_ = true;
    }
}

void RenderTarget::Spread() {
    // A cleared flag means the pixels are already in the buffer, and filling again would wipe
    // them.
    if (!oneColour_) return;
    MakeRoom(false);
    if (HoldsFloats()) {
        std::fill(floats_.begin(), floats_.end(), floatColour_);
    } else {
        std::fill(bytes_.begin(), bytes_.end(), byteColour_);
    }
    oneColour_ = false;
}

void RenderTarget::SpreadDepth() {
    // The flag is set only while a depth buffer exists, so the fill below has memory to write to.
    if (!farDepth_) return;
    std::fill_n(depthBuffer_.get(), PixelCount(), 1.0f);
    farDepth_ = false;
}

RasterSurface RenderTarget::Surface(bool withDepth) {
    MakeRoom(withDepth);
    RasterSurface surface;
    surface.width = width_;
    surface.height = height_;
    surface.bytes = HoldsFloats() ? nullptr : bytes_.data();
    surface.floats = HoldsFloats() ? floats_.data() : nullptr;
    surface.depth = withDepth ? depthBuffer_.get() : nullptr;
    surface.fillColour = oneColour_;
    surface.fillBytes = byteColour_;
    surface.fillFloats = floatColour_;
    surface.fillDepth = withDepth && farDepth_;
    // The flags drop only after the surface has copied them. A draw without depth leaves farDepth_
    // set, so the far fill is still owed to the next draw that asks for depth.
    oneColour_ = false;
    if (withDepth) farDepth_ = false;
    return surface;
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

RenderTarget::BytePixels RenderTarget::TakeBytes() {
    if (HoldsFloats()) return {};
    Spread();
    BytePixels taken;
    taken.swap(bytes_);
    // The swap left the buffer empty, so the one colour flag must be set again before a pixel is
    // read. Depth is not touched.
    SetOneColour(Color::Clear());
    return taken;
}

float* RenderTarget::DepthBuffer() {
    MakeRoom(true);
    SpreadDepth();
    return depthBuffer_.get();
}

void RenderTarget::ClearDepth(int x, int y, int width, int height) {
    if (!depthBuffer_) return;  // nothing drawn yet: all of it is far
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    // Clips to the target: on one 100 wide, x = -10 with width 30 gives columns 0 to 19.
    const int x1 = std::min(width_, x + width), y1 = std::min(height_, y + height);
    if (x0 >= x1 || y0 >= y1) return;
    if (x0 == 0 && y0 == 0 && x1 == width_ && y1 == height_) {
        farDepth_ = true;  // set by the next draw, band by band
        return;
    }
    // Values outside the rectangle must be real before part of the buffer changes, as the flag can
    // only speak for all of it.
    SpreadDepth();
    for (int row = y0; row < y1; ++row) {
        float* const line = depthBuffer_.get() + static_cast<std::ptrdiff_t>(row) * width_;
        std::fill(line + x0, line + x1, 1.0f);
    }
}

void RenderTarget::ReleaseDepth() {
    depthBuffer_.reset();
    farDepth_ = false;
}

void RenderTarget::MarkDrawn() { drawnFrame_ = Time::FrameCount(); }

Color RenderTarget::Pixel(int x, int y) const {
    // The pixel must lie inside the target, as nothing checks it here. With a width of 640, x = 5
    // and y = 2 give index 1285.
    const size_t i = static_cast<size_t>(y) * width_ + x;
    if (HoldsFloats()) return oneColour_ ? floatColour_ : floats_[i];
    return ToColor(oneColour_ ? byteColour_ : bytes_[i]);
}

Color32 RenderTarget::Pixel32(int x, int y) const {
    const size_t i = static_cast<size_t>(y) * width_ + x;
    if (HoldsFloats()) return ToColor32(oneColour_ ? floatColour_ : floats_[i]);
    return oneColour_ ? byteColour_ : bytes_[i];
}

void RenderTarget::CopyRow32(int x, int y, int count, Color32* out) const {
    const size_t first = static_cast<size_t>(y) * width_ + x;
    if (HoldsFloats()) {
        for (int i = 0; i < count; ++i)
            out[i] = ToColor32(oneColour_ ? floatColour_ : floats_[first + i]);
    } else if (oneColour_) {
        // The buffer may be empty or stale here, so the row is made from the one colour.
        std::fill_n(out, count, byteColour_);
    } else {
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(first), count, out);
    }
}

std::shared_ptr<RenderTarget> RenderTarget::GetTemporary(int width, int height, int depth,
                                                         RenderTargetFormat format,
                                                         int antiAliasing) {
    return std::make_shared<RenderTarget>(width, height, depth, format, antiAliasing);
}

void RenderTarget::ReleaseTemporary(const std::shared_ptr<RenderTarget>& target) {
    if (!target) return;
    if (ActiveTarget() == target) ActiveTarget().reset();
    // The mark is not taken back in this class, though the target can still be filled or drawn
    // into afterwards.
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
    if (x0 == 0 && y0 == 0 && x1 == width_ && y1 == height_) {
        // No pixel is written: the buffer keeps its old contents, hidden by the flag until a
        // spread or draw overwrites them.
        SetOneColour(color);
        return;
    }
    // Pixels outside the rectangle must keep the former colour, so it is spread before part of it
    // is replaced.
    Spread();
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
    // At most one pending render a frame: once MarkDrawn has noted this frame, further reads
    // return here.
    if (drawnFrame_ == Time::FrameCount()) return;
    std::vector<Camera*> drawing;
    for (Camera* camera : Camera::AllEnabled()) {
        if (camera->TargetTexture().get() == this) drawing.push_back(camera);
    }
    // Lower camera depth renders first, so higher ones draw over it; equal depths keep the order
    // of AllEnabled. The cameras are gathered beforehand, so none renders while that list is being
    // walked.
    std::stable_sort(drawing.begin(), drawing.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    for (Camera* camera : drawing) camera->Render();
}

}  // namespace eng
