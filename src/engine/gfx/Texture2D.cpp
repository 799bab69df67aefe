/*
 * Keeps a picture as four bytes per pixel, either in the texture's own buffer or in a decoded
 * picture shared with the cache. Reads go through Rgba, which picks the right source; writes go
 * through Writable, which first detaches the texture from the shared picture. Code that changes
 * pixels must also raise the version and invalidate the mip levels, since Writable does neither.
 * The get, set, read-back and encode calls check readability before touching a pixel. LoadImage
 * works on an unreadable texture too and makes it readable again.
 */
#include "engine/gfx/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Console.h"
#include "engine/WriteFile.h"
#include "engine/gfx/PictureCache.h"
#include "engine/gfx/PictureCodec.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/Sprite.h"

namespace eng {

namespace {

void Error(const std::string& text) { Console::LogError("Texture2D: " + text); }

}  // namespace

const char* TextureFormatName(TextureFormat format) {
    switch (format) {
        case TextureFormat::Alpha8:
            return "Alpha8";
        case TextureFormat::ARGB4444:
            return "ARGB4444";
        case TextureFormat::RGB24:
            return "RGB24";
        case TextureFormat::RGBA32:
            return "RGBA32";
        case TextureFormat::ARGB32:
            return "ARGB32";
        case TextureFormat::RGBAHalf:
            return "RGBAHalf";
        case TextureFormat::RGBAFloat:
            return "RGBAFloat";
    }
    return "unknown";
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : width_(std::clamp(width, 1, picture::kMaxSide)),
      height_(std::clamp(height, 1, picture::kMaxSide)),
      format_(format),
      mipChain_(mipChain) {
    pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    if (format_ == TextureFormat::RGB24) {
        // Alpha is every fourth byte, from index 3: new RGB24 pixels are opaque black, those of
        // the other formats clear black.
        for (size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 255;
    }
}

int Texture2D::MipmapCount() const {
    int count = 1;
    // The longer side sets the count: 256 x 64 halves eight times to reach 1, which gives 9
    // levels.
    for (int side = std::max(width_, height_); mipChain_ && side > 1; side /= 2) ++count;
    return count;
}

// Logs on behalf of the named operation, so callers just return their empty or false result.
bool Texture2D::CheckReadable(const char* operation) const {
    if (!readable_)
        Error(std::string(operation) + ": the texture '" + Name() + "' is not readable");
    return readable_;
}

const std::uint8_t* Texture2D::Rgba() const {
    return shared_ ? shared_->rgba.data() : pixels_.data();
}

// The copy is made on the first write only, and it keeps the change from other users of the cached
// picture.
std::uint8_t* Texture2D::Writable() {
    if (shared_) {
        pixels_ = shared_->rgba;
        shared_.reset();
    }
    return pixels_.data();
}

void Texture2D::Store(size_t index, Color32 color) {
    // Each stored pixel raises the version, so a new value tells that pixels changed, not how many
    // calls did it.
    ++version_;
    mips_.Invalidate();
    std::uint8_t* p = Writable() + index * 4;
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = format_ == TextureFormat::RGB24 ? 255 : color.a;
}

// Does no range check: callers must pass coordinates inside the texture.
Color32 Texture2D::Texel(int x, int y) const {
    const std::uint8_t* p = Rgba() + (static_cast<size_t>(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

std::optional<Color> Texture2D::GetPixel(int x, int y) const {
    if (!CheckReadable("GetPixel")) return std::nullopt;
    if (!Inside(x, y)) {
        Error("GetPixel(" + std::to_string(x) + ", " + std::to_string(y) +
              ") lies outside the texture");
        return std::nullopt;
    }
    return ToColor(Texel(x, y));
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (!CheckReadable("GetPixelBilinear")) return Color::Clear();
    // Pixel centres lie at half positions: with width 4, u 0.5 gives fx 1.5, an even mix of
    // columns 1 and 2.
    const float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
    const float x0f = std::floor(fx), y0f = std::floor(fy);
    const float tx = fx - x0f, ty = fy - y0f;
    const auto wrap = [this](long long i, int size) {
        if (wrapMode == TextureWrapMode::Clamp)
            return static_cast<int>(std::clamp<long long>(i, 0, size - 1));
        // The remainder of a negative number is negative or zero in C++, so the size is added: at
        // width 4, column -1 becomes 3, where Clamp would give 0.
        const long long m = i % size;
        return static_cast<int>(m < 0 ? m + size : m);
    };
    // Far-off coordinates are folded before the conversion so that it stays defined.
    const auto index = [](float f) { return static_cast<long long>(std::clamp(f, -1e9f, 1e9f)); };
    // The two neighbours wrap separately, so at the right edge under Repeat the second one is
    // column 0.
    const int x0 = wrap(index(x0f), width_), x1 = wrap(index(x0f) + 1, width_);
    const int y0 = wrap(index(y0f), height_), y1 = wrap(index(y0f) + 1, height_);
    const Color a = ToColor(Texel(x0, y0)), b = ToColor(Texel(x1, y0));
    const Color c = ToColor(Texel(x0, y1)), d = ToColor(Texel(x1, y1));
    const auto mix = [&](float p, float q, float r, float s) {
        return (p * (1 - tx) + q * tx) * (1 - ty) + (r * (1 - tx) + s * tx) * ty;
    };
    return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b),
            mix(a.a, b.a, c.a, d.a)};
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    if (!CheckReadable("GetPixels")) return out;
    out.reserve(static_cast<size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) out.push_back(ToColor(Texel(x, y)));
    }
    return out;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    std::vector<Color32> out;
    if (!CheckReadable("GetPixels32")) return out;
    out.reserve(static_cast<size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) out.push_back(Texel(x, y));
    }
    return out;
}

bool Texture2D::SetPixel(int x, int y, Color color) {
    if (!CheckReadable("SetPixel")) return false;
    if (!Inside(x, y)) {
        Error("SetPixel(" + std::to_string(x) + ", " + std::to_string(y) +
              ") lies outside the texture");
        return false;
    }
    Store(static_cast<size_t>(y) * width_ + x, ToColor32(color));
    return true;
}

bool Texture2D::SetPixels(const std::vector<Color>& colors) {
    return SetPixels(0, 0, width_, height_, colors);
}

bool Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight,
                          const std::vector<Color>& colors) {
    if (!CheckReadable("SetPixels")) return false;
    // The limits subtract the block size instead of adding it to x or y, so large arguments cannot
    // overflow an int. The subtraction relies on the negative sizes being rejected first.
    if (blockWidth < 0 || blockHeight < 0 || x < 0 || y < 0 || x > width_ - blockWidth ||
        y > height_ - blockHeight) {
        Error("SetPixels: the block lies outside the texture");
        return false;
    }
    if (colors.size() != static_cast<size_t>(blockWidth) * blockHeight) {
        Error("SetPixels: " + std::to_string(colors.size()) + " colours for " +
              std::to_string(blockWidth) + "x" + std::to_string(blockHeight) + " pixels");
        return false;
    }
    for (int row = 0; row < blockHeight; ++row) {
        for (int col = 0; col < blockWidth; ++col) {
            // The colours are packed by blockWidth while the texture steps by width_: for a 3 wide
            // block at (4, 5) in a 10 wide texture, row 2, col 1 takes colour 7 to texel 75.
            Store(static_cast<size_t>(y + row) * width_ + x + col,
                  ToColor32(colors[static_cast<size_t>(row) * blockWidth + col]));
        }
    }
    return true;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (!CheckReadable("SetPixels32")) return false;
    if (colors.size() != static_cast<size_t>(width_) * height_) {
        Error("SetPixels32: " + std::to_string(colors.size()) + " colours for " +
              std::to_string(width_) + "x" + std::to_string(height_) + " pixels");
        return false;
    }
    static_assert(sizeof(Color32) == 4, "a Color32 is its four channel bytes");
    // Formats that keep alpha are copied in one go with a single version step; RGB24 goes through
    // Store, which forces alpha to 255.
    if (format_ != TextureFormat::RGB24) {
        ++version_;
        mips_.Invalidate();
        std::memcpy(Writable(), colors.data(), colors.size() * sizeof(Color32));
        return true;
    }
    for (size_t i = 0; i < colors.size(); ++i) Store(i, colors[i]);
    return true;
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
    // Only LoadImage makes the texture readable again.
    if (makeNoLongerReadable) readable_ = false;
}

bool Texture2D::ReadPixels(Rect source, int destX, int destY) {
    if (!CheckReadable("ReadPixels")) return false;
    const std::shared_ptr<RenderTarget> target = RenderTarget::Active();
    if (!target) {
        Error("ReadPixels: no render target is active");
        return false;
    }
    // Fractions are cut off towards zero here, so the checks below and the copy use the same whole
    // pixels.
    const int sx = static_cast<int>(source.x), sy = static_cast<int>(source.y);
    const int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    if (w < 0 || h < 0 || sx < 0 || sy < 0 || sx > target->Width() - w ||
        sy > target->Height() - h) {
        Error("ReadPixels: the rectangle lies outside the render target");
        return false;
    }
    if (destX < 0 || destY < 0 || destX > width_ - w || destY > height_ - h) {
        Error("ReadPixels: the rectangle does not fit the texture at (" + std::to_string(destX) +
              ", " + std::to_string(destY) + ")");
        return false;
    }
    // Resolve runs before any row is read, and only once the request has passed the checks.
    target->Resolve();
    ++version_;
    mips_.Invalidate();
    std::vector<Color32> line(static_cast<size_t>(w));
    std::uint8_t* pixels = Writable();
    for (int row = 0; row < h; ++row) {
        target->CopyRow32(sx, sy + row, w, line.data());
        std::uint8_t* out = pixels + (static_cast<size_t>(destY + row) * width_ + destX) * 4;
        std::memcpy(out, line.data(), line.size() * 4);
        // The row copy brought the target's alpha along, so RGB24 has to overwrite it.
        if (format_ == TextureFormat::RGB24) {
            for (int col = 0; col < w; ++col) out[col * 4 + 3] = 255;
        }
    }
    return true;
}

bool Texture2D::LoadImage(std::string_view bytes, std::string* error) {
    std::string why;
    auto decoded = picture::PictureCache::Shared().Decode(bytes, &why);
    if (!decoded) {
        if (error) *error = why;
        return false;
    }
    width_ = decoded->width;
    height_ = decoded->height;
    shared_ = std::move(decoded);
    pixels_ = {};
    ++version_;
    mips_.Invalidate();
    if (format_ == TextureFormat::RGB24) {
        // Writable detaches from the cache first, so the forced alpha stays in this texture and
        // the cached picture keeps its own.
        std::uint8_t* pixels = Writable();
        for (size_t i = 3; i < pixels_.size(); i += 4) pixels[i] = 255;
    }
    readable_ = true;
    return true;
}

std::shared_ptr<Texture2D> Texture2D::Decode(std::string_view bytes, std::string* error) {
    auto texture = std::make_shared<Texture2D>(1, 1);
    if (!texture->LoadImage(bytes, error)) return nullptr;
    return texture;
}

std::string Texture2D::EncodeToPNG() const {
    if (!CheckReadable("EncodeToPNG")) return {};
    std::string error;
    auto bytes =
        picture::EncodePng(picture::PixelView::BottomRowFirst(Rgba(), width_, height_), &error);
    if (!bytes) Error(error);
    return bytes ? std::move(*bytes) : std::string();
}

std::string Texture2D::EncodeToJPG(int quality) const {
    if (!CheckReadable("EncodeToJPG")) return {};
    const std::uint8_t* pixels = Rgba();
    // Works on a copy because FlipRows changes the rows in place and Rgba may point into the
    // shared picture.
    picture::Pixels file{
        width_, height_, {pixels, pixels + static_cast<size_t>(width_) * height_ * 4}};
    picture::FlipRows(file);
    std::string error;
    auto bytes = picture::EncodeJpeg(file, quality, &error);
    if (!bytes) Error(error);
    return bytes ? std::move(*bytes) : std::string();
}

namespace {
bool SaveBytes(const std::filesystem::path& file, const std::string& bytes) {
    // Empty bytes mean that encoding failed and has already been logged.
    if (bytes.empty()) return false;
    if (!WriteFileAtomically(file, bytes)) {
        Error("cannot write " + file.string());
        return false;
    }
    return true;
}
}  // namespace

bool Texture2D::SavePng(const std::filesystem::path& file) const {
    return SaveBytes(file, EncodeToPNG());
}

bool Texture2D::SaveJpg(const std::filesystem::path& file, int quality) const {
    return SaveBytes(file, EncodeToJPG(quality));
}

std::shared_ptr<Sprite> Texture2D::WholeSprite() {
    // The texture holds its sprite weakly because the sprite owns the texture; two strong pointers
    // would keep both alive for good. Once nobody holds the sprite, the next call makes a new one.
    if (auto sprite = wholeSprite_.lock()) return sprite;
    // shared_from_this needs the texture to be owned by a shared_ptr already, as one made by
    // Decode is.
    auto self = std::static_pointer_cast<Texture2D>(shared_from_this());
    auto sprite = Sprite::Create(
        self, {0, 0, static_cast<float>(width_), static_cast<float>(height_)}, {0.5f, 0.5f});
    sprite->SetName(Name());
    wholeSprite_ = sprite;
    return sprite;
}

std::shared_ptr<Asset> Texture2D::Companion(AssetTest test) {
    auto sprite = WholeSprite();
    // A sprite that the test rejects is released on return unless someone else holds it.
    return test(*sprite) ? sprite : nullptr;
}

}  // namespace eng
