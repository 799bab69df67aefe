#include "engine/gfx/PictureCodec.h"

#include <libdeflate.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
// libjpeg's header needs size_t and FILE declared first.
#include <jpeglib.h>

#include "engine/gfx/DrawWorkers.h"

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

// A PNG file is written here rather than through libpng, so that its rows can be packed on
// several threads: the rows are cut into bands of a fixed size, whatever the threads, and each
// band is filtered and deflated on its own with the 32 KB of filtered rows before it as its
// dictionary, ending on a byte boundary, so that the bands joined make one zlib stream. The file
// is the same on any machine. Each band filters the rows it needs itself, so no filtered copy of
// the whole picture, nor of a band, is kept.
//
// Deflate's level 3 is as fast here as libdeflate's fastest level and packs as small (measured
// on the game's screens, mostly flat colour), and zlib's stream can be cut into bands where
// libdeflate's cannot; libdeflate computes the checksums, several times faster than zlib.
constexpr int kPngLevel = 3;
constexpr std::size_t kBandBytes = 512 * 1024;
constexpr std::size_t kWindow = 32 * 1024;

void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

void PutChunk(std::string& out, const char* type, std::string_view data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.append(type, 4);
    out.append(data);
    PutBigEndian(out, libdeflate_crc32(0, out.data() + start, data.size() + 4));
}

// A row of RGBA pixels as the "sub" filter makes it, keeping the first `kChannels` of each.
template <int kChannels>
void FilterSub(const std::uint8_t* rgba, int width, std::uint8_t* out) {
    *out++ = 1;
    for (int c = 0; c < kChannels; ++c) out[c] = rgba[c];
    for (int x = 1; x < width; ++x) {
        for (int c = 0; c < kChannels; ++c) {
            out[x * kChannels + c] =
                static_cast<std::uint8_t>(rgba[x * 4 + c] - rgba[x * 4 - 4 + c]);
        }
    }
}

// One band of filtered rows, deflated.
struct PackedBand {
    std::string bytes;
    std::uint32_t adler = 1;
    bool ok = false;
};

// The rows of a band are filtered a few at a time into one small buffer and deflated as they
// come, so that the threads packing a picture hold at most this many bytes of filtered rows each
// rather than a whole band; deflate's output does not depend on how its input is cut.
constexpr std::size_t kPieceBytes = 64 * 1024;

// Deflates all of z's input onto `out` (grown as needed) with `flush`: done when deflate took all
// of it, and for a flush when it also had room to spare, or ended the stream; false on failure.
bool DeflateInput(z_stream& z, std::string& out, int flush) {
    for (;;) {
        z.next_out = reinterpret_cast<Bytef*>(out.data() + z.total_out);
        z.avail_out = static_cast<uInt>(out.size() - z.total_out);
        const int result = deflate(&z, flush);
        if (flush == Z_FINISH ? result == Z_STREAM_END
                              : z.avail_in == 0 && (flush == Z_NO_FLUSH || z.avail_out > 0)) {
            return true;
        }
        if (result != Z_OK && result != Z_BUF_ERROR) return false;
        out.resize(out.size() * 2);
    }
}

// Deflates the filtered rows [first, last) after the filtered rows [from, first) (at most 32 KB
// of them are its dictionary); `filter(y, out)` writes filtered row y. The last band ends the
// stream. The output grows as needed: the game's pictures pack to a small part of their size.
template <typename Filter>
PackedBand Deflate(const Filter& filter, std::size_t rowBytes, std::size_t from, std::size_t first,
                   std::size_t last, bool end) {
    PackedBand band;
    z_stream z{};
    if (deflateInit2(&z, kPngLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return band;
    const std::size_t pieceRows = std::max<std::size_t>(1, kPieceBytes / rowBytes);
    std::vector<std::uint8_t> piece(std::max(first - from, std::min(pieceRows, last - first)) *
                                    rowBytes);
    const auto fill = [&](std::size_t begin, std::size_t end) {
        for (std::size_t y = begin; y < end; ++y) filter(y, piece.data() + (y - begin) * rowBytes);
        return (end - begin) * rowBytes;
    };
    if (first > from) {
        const std::size_t size = fill(from, first);
        const std::size_t dictionary = std::min(size, kWindow);
        deflateSetDictionary(&z, piece.data() + size - dictionary, static_cast<uInt>(dictionary));
    }
    band.bytes.resize((last - first) * rowBytes / 16 + 1024);
    band.ok = true;
    for (std::size_t y = first; band.ok && y < last; y += pieceRows) {
        const std::size_t next = std::min(last, y + pieceRows);
        const std::size_t size = fill(y, next);
        band.adler = libdeflate_adler32(band.adler, piece.data(), size);
        z.next_in = piece.data();
        z.avail_in = static_cast<uInt>(size);
        const int flush = next < last ? Z_NO_FLUSH : end ? Z_FINISH : Z_SYNC_FLUSH;
        band.ok = DeflateInput(z, band.bytes, flush);
    }
    band.bytes.resize(z.total_out);
    deflateEnd(&z);
    return band;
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

void FlipRows(Pixels& pixels) {
    const auto stride = static_cast<std::ptrdiff_t>(pixels.width) * 4;
    auto& rgba = pixels.rgba;
    for (int top = 0, bottom = pixels.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(rgba.begin() + top * stride, rgba.begin() + (top + 1) * stride,
                         rgba.begin() + bottom * stride);
    }
}

PixelView PixelView::Of(const Pixels& pixels) {
    return {pixels.rgba.data(), pixels.width, pixels.height,
            static_cast<std::ptrdiff_t>(pixels.width) * 4};
}

PixelView PixelView::BottomRowFirst(const std::uint8_t* rgba, int width, int height) {
    const auto stride = static_cast<std::ptrdiff_t>(width) * 4;
    return {rgba + (height - 1) * stride, width, height, -stride};
}

std::optional<std::string> EncodePng(const PixelView& pixels, std::string* error, PngAlpha alpha,
                                     DrawWorkers* workers) {
    DrawWorkers& pool = workers ? *workers : DrawWorkers::Shared();
    if (!pixels.top || pixels.width <= 0 || pixels.height <= 0) {
        Fail(error, "no picture to encode");
        return std::nullopt;
    }
    const auto row = [&pixels](int y) { return pixels.top + y * pixels.stride; };
    const auto height = static_cast<std::size_t>(pixels.height);
    const auto width = static_cast<std::size_t>(pixels.width);
    if ((1 + 4 * width) * height > 0x7fffffffu) {
        Fail(error, "PNG encoding failed: picture too large");
        return std::nullopt;
    }
    // The rows of a band of about kBandBytes, for the alpha check and, after it, for packing.
    const auto rowsPerBand = [](std::size_t rowBytes) {
        return std::max<std::size_t>(1, kBandBytes / rowBytes);
    };
    const auto bandCount = [height](std::size_t rows) {
        return static_cast<int>((height + rows - 1) / rows);
    };
    const auto helpers = [](int bands) { return std::min(bands, 8) - 1; };
    std::atomic<bool> opaque = true;
    if (alpha == PngAlpha::AsIs) {
        const std::size_t checkRows = rowsPerBand(4 * width);
        const int checks = bandCount(checkRows);
        pool.Run(checks, helpers(checks), [&](int band) {
            const std::size_t first = static_cast<std::size_t>(band) * checkRows;
            const std::size_t last = std::min(height, first + checkRows);
            for (std::size_t y = first; y < last && opaque.load(std::memory_order_relaxed); ++y) {
                const std::uint8_t* p = row(static_cast<int>(y));
                std::uint8_t all = 255;
                for (std::size_t x = 0; x < width; ++x) all &= p[x * 4 + 3];
                if (all != 255) opaque.store(false, std::memory_order_relaxed);
            }
        });
    }
    // An opaque picture is written as RGB. Each row is filtered by "sub" (each byte less the one
    // a pixel before it): the game's pictures are large flat areas and soft edges, which that
    // packs about as small as trying every filter does, in a fraction of the time.
    const std::size_t channels = opaque ? 3 : 4;
    const std::size_t rowBytes = 1 + channels * width;
    const std::size_t bandRows = rowsPerBand(rowBytes);
    const int bands = bandCount(bandRows);
    const auto rowsOf = [&](int band) {
        const std::size_t first = static_cast<std::size_t>(band) * bandRows;
        return std::make_pair(first, std::min(height, first + bandRows));
    };
    // Each band filters the rows before it that its dictionary takes, then its own.
    const std::size_t dictionaryRows = (kWindow + rowBytes - 1) / rowBytes;
    const auto filter = [&](std::size_t y, std::uint8_t* out) {
        if (opaque) {
            FilterSub<3>(row(static_cast<int>(y)), pixels.width, out);
        } else {
            FilterSub<4>(row(static_cast<int>(y)), pixels.width, out);
        }
    };
    const auto pack = [&](int band) {
        const auto [first, last] = rowsOf(band);
        const std::size_t from = first - std::min(first, dictionaryRows);
        return Deflate(filter, rowBytes, from, first, last, band + 1 == bands);
    };
    std::vector<PackedBand> packed(static_cast<std::size_t>(bands));
    pool.Run(bands, helpers(bands),
             [&](int band) { packed[static_cast<std::size_t>(band)] = pack(band); });

    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(pixels.width));
    PutBigEndian(header, static_cast<std::uint32_t>(pixels.height));
    // 8 bits a channel, RGB or RGBA, deflated, filtered by row, not interlaced.
    header += {8, static_cast<char>(opaque ? 2 : 6), 0, 0, 0};
    // A zlib stream: its header (deflate, 32 KB window, a fast level), the bands, the check.
    std::string stream("\x78\x5e", 2);
    uLong adler = 1;
    std::size_t packedBytes = 0;
    for (const PackedBand& band : packed) packedBytes += band.bytes.size();
    stream.reserve(stream.size() + packedBytes + 4);
    for (std::size_t band = 0; band < packed.size(); ++band) {
        if (!packed[band].ok) {
            Fail(error, "PNG encoding failed: the rows could not be deflated");
            return std::nullopt;
        }
        stream += packed[band].bytes;
        const auto [first, last] = rowsOf(static_cast<int>(band));
        adler = adler32_combine(adler, packed[band].adler,
                                static_cast<z_off_t>((last - first) * rowBytes));
    }
    PutBigEndian(stream, static_cast<std::uint32_t>(adler));
    std::string out;
    out.reserve(8 + 3 * 12 + header.size() + stream.size());
    out.assign("\x89PNG\r\n\x1a\n", 8);
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", stream);
    PutChunk(out, "IEND", {});
    return out;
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
