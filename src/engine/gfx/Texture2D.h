#pragma once
// A picture in memory that code reads and writes: width x height pixels, row 0 at the bottom,
// kept at 8 bits per channel whatever the format (half, float and 4-bit formats are accepted and
// held at that precision; RGB24 keeps every alpha at 255). Loaded from PNG or JPEG files of the
// content, decoded from bytes, or made by code. A texture made with a mip chain (pictures of the
// content are) is minified through its mip levels, which the renderer makes when a draw first
// shows it smaller than its size, and again after it changes.
//
// Reads and writes outside the texture, arrays of the wrong size and access to a texture that was
// made unreadable are errors: they are logged and change nothing.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Geometry.h"
#include "engine/gfx/MipChain.h"

namespace eng {

class Sprite;
namespace picture {
struct Pixels;
}

enum class TextureFormat {
    Alpha8 = 1,
    ARGB4444 = 2,
    RGB24 = 3,
    RGBA32 = 4,
    ARGB32 = 5,
    RGBAHalf = 17,
    RGBAFloat = 20
};
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };

const char* TextureFormatName(TextureFormat format);

class Texture2D : public Asset {
public:
    // Sides are kept within 1..8192 pixels.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32,
              bool mipChain = false);

    int Width() const { return width_; }
    int Height() const { return height_; }
    TextureFormat Format() const { return format_; }
    // The levels from the full size down to one texel with a mip chain, else 1.
    int MipmapCount() const;
    bool IsReadable() const { return readable_; }
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    std::optional<Color> GetPixel(int x, int y) const;
    // The colour between the four nearest pixel centres of the texture coordinate (u, v), by the
    // wrap mode beyond the edges; clear for an unreadable texture.
    Color GetPixelBilinear(float u, float v) const;
    // Row by row from the bottom; empty for an unreadable texture.
    std::vector<Color> GetPixels() const;
    std::vector<Color32> GetPixels32() const;

    [[nodiscard]] bool SetPixel(int x, int y, Color color);
    // The whole texture, width x height colours from the bottom row up.
    [[nodiscard]] bool SetPixels(const std::vector<Color>& colors);
    // A block of the texture; the block must lie inside it.
    [[nodiscard]] bool SetPixels(int x, int y, int blockWidth, int blockHeight,
                                 const std::vector<Color>& colors);
    [[nodiscard]] bool SetPixels32(const std::vector<Color32>& colors);
    // Hands the pixels to the picture (nothing to do headless); makeNoLongerReadable ends CPU
    // access.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

    // Copies a rectangle of the active render target to (destX, destY) of this texture.
    [[nodiscard]] bool ReadPixels(Rect source, int destX, int destY);

    // Replaces size and pixels with those of PNG or JPEG bytes; on failure `error` says why and
    // the texture is unchanged.
    [[nodiscard]] bool LoadImage(std::string_view bytes, std::string* error = nullptr);
    // A new texture from PNG or JPEG bytes, or null with `error` set.
    static std::shared_ptr<Texture2D> Decode(std::string_view bytes, std::string* error);
    // The encoded file's bytes; empty (after logging) for an unreadable texture.
    std::string EncodeToPNG() const;
    // Quality is clamped to 1..100; the alpha channel is dropped.
    std::string EncodeToJPG(int quality = 75) const;
    // Writes the encoding to a file atomically: on failure the previous file stays whole.
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;
    [[nodiscard]] bool SaveJpg(const std::filesystem::path& file, int quality = 75) const;

    // The sprite that covers the whole texture (a typed sprite load of a picture file gives it).
    std::shared_ptr<Sprite> WholeSprite();
    std::shared_ptr<Asset> Companion(AssetTest test) override;
    // For the renderer: the pixels as RGBA bytes, rows from the bottom (unreadable ones too).
    const std::uint8_t* Rgba() const;
    // Changes whenever the pixels do, so that a picture made from them can tell it is out of date.
    std::uint64_t Version() const { return version_; }
    // Null without a mip chain.
    MipChain* Mipmaps() const { return mipChain_ ? &mips_ : nullptr; }

private:
    bool CheckReadable(const char* operation) const;
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    void Store(size_t index, Color32 color);
    Color32 Texel(int x, int y) const;
    // The pixels to change: the texture's own, copied first from those it shares.
    std::uint8_t* Writable();

    int width_;
    int height_;
    TextureFormat format_;
    bool readable_ = true;
    bool mipChain_;
    std::vector<std::uint8_t> pixels_;  // RGBA, row 0 at the bottom; empty while shared_ is set
    // The pixels of a loaded file, shared with the picture cache until the first write.
    std::shared_ptr<const picture::Pixels> shared_;
    std::uint64_t version_ = 0;
    mutable MipChain mips_;  // a cache of pixels_, so kept by const textures too
    std::weak_ptr<Sprite> wholeSprite_;
};

}  // namespace eng
