#pragma once
// PNG and JPEG files to and from 8-bit RGBA pixels, rows from the top as the files keep them.
// Decoding refuses, before allocating anything, pictures with a side above 8192 pixels or more
// than 4096 x 4096 pixels, and reports malformed or truncated data as an error; a bad file never
// ends the process.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class DrawWorkers;
}

namespace eng::picture {

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width x height x 4, top row first
};

// Pixels read where they lie, so that a picture is encoded without a copy: `height` rows of
// `width` x 4 bytes (RGBA), the file's top row at `top` and each next one `stride` bytes on
// (negative for a picture kept bottom row first, as textures and render targets are).
struct PixelView {
    const std::uint8_t* top = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;

    static PixelView Of(const Pixels& pixels);
    static PixelView BottomRowFirst(const std::uint8_t* rgba, int width, int height);
};

// What an encoding does with alpha: keep it (a picture with no see-through pixel is written as
// RGB, which decodes to the same pixels), or write every pixel as opaque, whatever its alpha.
enum class PngAlpha { AsIs, Opaque };

inline constexpr int kMaxSide = 8192;
inline constexpr long long kMaxPixels = 4096LL * 4096LL;

// PNG or JPEG, told apart by their signatures.
std::optional<Pixels> Decode(std::string_view bytes, std::string* error);
// Turns the picture upside down: files keep the top row first, textures the bottom row.
void FlipRows(Pixels& pixels);
// The rows are packed on `workers` (null: the main thread's shared helpers), which the calling
// thread must be the one to run.
std::optional<std::string> EncodePng(const PixelView& pixels, std::string* error,
                                     PngAlpha alpha = PngAlpha::AsIs,
                                     DrawWorkers* workers = nullptr);
std::optional<std::string> EncodePng(const Pixels& pixels, std::string* error);
// Quality is clamped to 1..100; alpha is dropped.
std::optional<std::string> EncodeJpeg(const Pixels& pixels, int quality, std::string* error);

}  // namespace eng::picture
