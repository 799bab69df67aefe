#pragma once
// A picture in memory: width x height pixels of 8-bit RGBA, rows from the top. Loaded from PNG
// files of the content, or made by code.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"

namespace eng {

class Texture2D : public Asset {
public:
    Texture2D(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Width x height x 4 bytes, RGBA, row by row from the top.
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    std::vector<std::uint8_t>& Pixels() { return pixels_; }

    // Decodes a PNG file's bytes; null with `error` set when they are not a readable PNG.
    static std::shared_ptr<Texture2D> DecodePng(std::string_view bytes, std::string* error);

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace eng
