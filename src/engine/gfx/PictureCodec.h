#pragma once
// PNG and JPEG files to and from 8-bit RGBA pixels, rows from the top as the files keep them.
// Decoding refuses, before allocating anything, pictures with a side above 8192 pixels or more
// than 4096 x 4096 pixels, and reports malformed or truncated data as an error; a bad file never
// ends the process.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::picture {

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width x height x 4, top row first
};

inline constexpr int kMaxSide = 8192;
inline constexpr long long kMaxPixels = 4096LL * 4096LL;

// PNG or JPEG, told apart by their signatures.
std::optional<Pixels> Decode(std::string_view bytes, std::string* error);
std::optional<std::string> EncodePng(const Pixels& pixels, std::string* error);
// Quality is clamped to 1..100; alpha is dropped.
std::optional<std::string> EncodeJpeg(const Pixels& pixels, int quality, std::string* error);

}  // namespace eng::picture
