#include "engine/gfx/PictureCodec.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
// libjpeg's header needs size_t and FILE declared first.
#include <jpeglib.h>

namespace eng::picture {

namespace {

void Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

bool SizeAllowed(long long width, long long height, std::string* error) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        width * height > kMaxPixels) {
        Fail(error, "picture too large: " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    return true;
}

std::optional<Pixels> DecodePng(std::string_view bytes, std::string* error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        Fail(error, std::string("not a readable PNG: ") + image.message);
        return std::nullopt;
    }
    if (!SizeAllowed(image.width, image.height, error)) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    Pixels out{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        Fail(error, std::string("not a readable PNG: ") + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

// libjpeg's default error exit ends the process; this one jumps back to the caller with the text.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    info->err->format_message(info, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings (a truncated file, corrupt data) count as errors: the picture would be made up.
void JpegMessage(j_common_ptr info, int level) {
    if (level < 0) JpegErrorExit(info);
}

JpegError* InstallJpegError(JpegError& err) {
    jpeg_std_error(&err.manager);
    err.manager.error_exit = JpegErrorExit;
    err.manager.emit_message = JpegMessage;
    err.message[0] = '\0';
    return &err;
}

// State that must outlive a jump out of libjpeg sits behind a pointer, so no local is clobbered.
struct JpegDecode {
    jpeg_decompress_struct info{};
    JpegError err;
    Pixels out;
    std::vector<std::uint8_t> row;
};

std::optional<Pixels> DecodeJpeg(std::string_view bytes, std::string* error) {
    auto state = std::make_unique<JpegDecode>();
    JpegDecode* s = state.get();
    s->info.err = &InstallJpegError(s->err)->manager;
    if (setjmp(s->err.jump)) {
        Fail(error, std::string("not a readable JPEG: ") + s->err.message);
        jpeg_destroy_decompress(&s->info);
        return std::nullopt;
    }
    jpeg_create_decompress(&s->info);
    jpeg_mem_src(&s->info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&s->info, TRUE);
    if (!SizeAllowed(s->info.image_width, s->info.image_height, error)) {
        jpeg_destroy_decompress(&s->info);
        return std::nullopt;
    }
    s->info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&s->info);
    s->out.width = static_cast<int>(s->info.output_width);
    s->out.height = static_cast<int>(s->info.output_height);
    s->out.rgba.resize(static_cast<size_t>(s->out.width) * s->out.height * 4);
    s->row.resize(static_cast<size_t>(s->out.width) * s->info.output_components);
    while (s->info.output_scanline < s->info.output_height) {
        const size_t y = s->info.output_scanline;
        unsigned char* rows[] = {s->row.data()};
        jpeg_read_scanlines(&s->info, rows, 1);
        std::uint8_t* dst = s->out.rgba.data() + y * s->out.width * 4;
        for (int x = 0; x < s->out.width; ++x) {
            std::copy_n(s->row.data() + static_cast<size_t>(x) * 3, 3,
                        dst + static_cast<size_t>(x) * 4);
            dst[x * 4 + 3] = 255;
        }
    }
    jpeg_finish_decompress(&s->info);
    jpeg_destroy_decompress(&s->info);
    return std::move(s->out);
}

bool Valid(const Pixels& pixels, std::string* error) {
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() != static_cast<size_t>(pixels.width) * pixels.height * 4) {
        Fail(error, "no picture to encode");
        return false;
    }
    return true;
}

struct JpegEncode {
    jpeg_compress_struct info{};
    JpegError err;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::vector<std::uint8_t> row;
};

// State that must outlive a jump out of libpng sits behind a pointer, as for libjpeg.
struct PngEncode {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::jmp_buf jump;
    std::string message;
    std::string out;
    std::vector<png_bytep> rows;
};

void PngErrorExit(png_structp png, png_const_charp message) {
    auto* s = static_cast<PngEncode*>(png_get_error_ptr(png));
    s->message = message;
    std::longjmp(s->jump, 1);
}

void PngWarning(png_structp, png_const_charp) {}

void PngAppend(png_structp png, png_bytep data, png_size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), size);
}

}  // namespace

std::optional<Pixels> Decode(std::string_view bytes, std::string* error) {
    static constexpr std::string_view kPng("\x89PNG", 4);
    if (bytes.starts_with(kPng)) return DecodePng(bytes, error);
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xD8 &&
        static_cast<unsigned char>(bytes[2]) == 0xFF) {
        return DecodeJpeg(bytes, error);
    }
    Fail(error, "not a readable PNG or JPEG picture");
    return std::nullopt;
}

PixelView PixelView::Of(const Pixels& pixels) {
    return {pixels.rgba.data(), pixels.width, pixels.height,
            static_cast<std::ptrdiff_t>(pixels.width) * 4};
}

PixelView PixelView::BottomRowFirst(const std::uint8_t* rgba, int width, int height) {
    const auto stride = static_cast<std::ptrdiff_t>(width) * 4;
    return {rgba + (height - 1) * stride, width, height, -stride};
}

std::optional<std::string> EncodePng(const PixelView& pixels, std::string* error, PngAlpha alpha) {
    if (!pixels.top || pixels.width <= 0 || pixels.height <= 0) {
        Fail(error, "no picture to encode");
        return std::nullopt;
    }
    const auto row = [&pixels](int y) { return pixels.top + y * pixels.stride; };
    bool opaque = true;
    for (int y = 0; alpha == PngAlpha::AsIs && opaque && y < pixels.height; ++y) {
        const std::uint8_t* p = row(y);
        for (int x = 0; opaque && x < pixels.width; ++x) opaque = p[x * 4 + 3] == 255;
    }
    auto state = std::make_unique<PngEncode>();
    PngEncode* s = state.get();
    s->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, s, PngErrorExit, PngWarning);
    if (s->png) s->info = png_create_info_struct(s->png);
    if (!s->png || !s->info) {
        png_destroy_write_struct(&s->png, &s->info);
        Fail(error, "PNG encoding failed: out of memory");
        return std::nullopt;
    }
    s->rows.resize(static_cast<size_t>(pixels.height));
    for (int y = 0; y < pixels.height; ++y)
        s->rows[static_cast<size_t>(y)] = const_cast<png_bytep>(row(y));
    if (setjmp(s->jump)) {
        Fail(error, "PNG encoding failed: " + s->message);
        png_destroy_write_struct(&s->png, &s->info);
        return std::nullopt;
    }
    png_set_write_fn(s->png, &s->out, PngAppend, nullptr);
    png_set_IHDR(s->png, s->info, static_cast<png_uint_32>(pixels.width),
                 static_cast<png_uint_32>(pixels.height), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The game's pictures are large flat areas and soft edges: one "sub" filter with a light zlib
    // level packs them about as small as libpng's defaults (every filter tried, level 6) in a
    // tenth of the time.
    png_set_filter(s->png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(s->png, 3);
    png_write_info(s->png, s->info);
    // An RGB file takes the RGBA rows with their fourth byte left out.
    if (opaque) png_set_filler(s->png, 0, PNG_FILLER_AFTER);
    png_write_image(s->png, s->rows.data());
    png_write_end(s->png, nullptr);
    png_destroy_write_struct(&s->png, &s->info);
    return std::move(s->out);
}

std::optional<std::string> EncodePng(const Pixels& pixels, std::string* error) {
    if (!Valid(pixels, error)) return std::nullopt;
    return EncodePng(PixelView::Of(pixels), error);
}

std::optional<std::string> EncodeJpeg(const Pixels& pixels, int quality, std::string* error) {
    if (!Valid(pixels, error)) return std::nullopt;
    auto state = std::make_unique<JpegEncode>();
    JpegEncode* s = state.get();
    s->info.err = &InstallJpegError(s->err)->manager;
    if (setjmp(s->err.jump)) {
        Fail(error, std::string("JPEG encoding failed: ") + s->err.message);
        jpeg_destroy_compress(&s->info);
        std::free(s->buffer);
        return std::nullopt;
    }
    jpeg_create_compress(&s->info);
    jpeg_mem_dest(&s->info, &s->buffer, &s->size);
    s->info.image_width = static_cast<JDIMENSION>(pixels.width);
    s->info.image_height = static_cast<JDIMENSION>(pixels.height);
    s->info.input_components = 3;
    s->info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&s->info);
    jpeg_set_quality(&s->info, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&s->info, TRUE);
    s->row.resize(static_cast<size_t>(pixels.width) * 3);
    while (s->info.next_scanline < s->info.image_height) {
        const std::uint8_t* src =
            pixels.rgba.data() + static_cast<size_t>(s->info.next_scanline) * pixels.width * 4;
        for (int x = 0; x < pixels.width; ++x)
            std::copy_n(src + static_cast<size_t>(x) * 4, 3, s->row.data() + x * 3);
        unsigned char* rows[] = {s->row.data()};
        jpeg_write_scanlines(&s->info, rows, 1);
    }
    jpeg_finish_compress(&s->info);
    std::string out(reinterpret_cast<const char*>(s->buffer), s->size);
    jpeg_destroy_compress(&s->info);
    std::free(s->buffer);
    return out;
}

}  // namespace eng::picture
