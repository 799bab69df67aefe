// Feeds arbitrary bytes to the PNG and JPEG decoder. Besides crashes and sanitizer reports it stops
// on an accepted picture outside the size limits or whose pixel buffer does not match its size,
// and on a refusal without a reason. Accepted pictures are encoded again and must decode to the
// same size.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/gfx/PictureCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    namespace picture = eng::picture;
    std::string error;
    const auto decoded =
        picture::Decode(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (!decoded) {
        if (error.empty()) std::abort();
        return 0;
    }
    const long long pixels = static_cast<long long>(decoded->width) * decoded->height;
    if (decoded->width <= 0 || decoded->height <= 0 || decoded->width > picture::kMaxSide ||
        decoded->height > picture::kMaxSide || pixels > picture::kMaxPixels ||
        decoded->rgba.size() != static_cast<size_t>(pixels) * 4) {
        std::abort();
    }
    const auto png = picture::EncodePng(*decoded, &error);
    if (!png) std::abort();
    const auto again = picture::Decode(*png, &error);
    if (!again || again->width != decoded->width || again->height != decoded->height ||
        again->rgba != decoded->rgba) {
        std::abort();
    }
    return 0;
}
