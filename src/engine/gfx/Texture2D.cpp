#include "engine/gfx/Texture2D.h"

#include <png.h>

namespace eng {

namespace {
// A side above this is a broken or hostile file rather than a picture of the game.
constexpr png_uint_32 kMaxSide = 16384;
}  // namespace

Texture2D::Texture2D(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 4) {}

std::shared_ptr<Texture2D> Texture2D::DecodePng(std::string_view bytes, std::string* error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        if (error) *error = std::string("not a readable PNG: ") + image.message;
        return nullptr;
    }
    if (image.width > kMaxSide || image.height > kMaxSide) {
        if (error) *error = "PNG too large: " + std::to_string(image.width) + "x" + std::to_string(image.height);
        png_image_free(&image);
        return nullptr;
    }
    image.format = PNG_FORMAT_RGBA;
    auto texture = std::make_shared<Texture2D>(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, texture->pixels_.data(), 0, nullptr)) {
        if (error) *error = std::string("not a readable PNG: ") + image.message;
        png_image_free(&image);
        return nullptr;
    }
    return texture;
}

}  // namespace eng
