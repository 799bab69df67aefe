// The capture writer: every picture handed in is stored whole, in the order handed in, and a
// store that fails is reported, whatever the writer's thread was doing when it was asked to wait
// or to take the next picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/gfx/PictureCodec.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/render/CaptureWriter.h"

namespace {

using eng::CaptureWriter;
namespace picture = eng::picture;

// A picture of its own for each index, with see-through pixels the file makes opaque.
std::vector<std::uint8_t> PictureOf(int index, int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = static_cast<std::uint8_t>(i * (index + 3) / 7 + index);
    return rgba;
}

// The picture as a render target hands its colours over.
eng::RenderTarget::BytePixels PixelsOf(const std::vector<std::uint8_t>& rgba) {
    eng::RenderTarget::BytePixels pixels(rgba.size() / 4);
    std::memcpy(pixels.data(), rgba.data(), rgba.size());
    return pixels;
}

struct Stored {
    std::filesystem::path path;
    std::string bytes;
};

TEST(CaptureWriter, StoresEveryPictureWholeInTheOrderHandedInAndReportsFailures) {
    std::mutex mutex;
    std::vector<Stored> stored;
    CaptureWriter writer([&](const std::filesystem::path& path, std::string_view bytes) {
        const std::lock_guard lock(mutex);
        stored.push_back({path, std::string(bytes)});
        return path.filename() != "refused.png";
    });
    // Tall enough to be packed in several bands on the writer's helpers.
    constexpr int kWidth = 300, kHeight = 700, kCount = 5;
    std::vector<std::vector<std::uint8_t>> pictures;
    for (int i = 0; i < kCount; ++i) pictures.push_back(PictureOf(i, kWidth, kHeight));
    const auto nameOf = [](int i) { return i == 2 ? "refused.png" : std::to_string(i) + ".png"; };
    for (int i = 0; i < kCount; ++i) {
        writer.Write(nameOf(i), PixelsOf(pictures[i]), kWidth, kHeight);
    }
    EXPECT_EQ(writer.Finish(), std::vector<std::filesystem::path>{"refused.png"});
    ASSERT_EQ(stored.size(), static_cast<size_t>(kCount));
    for (int i = 0; i < kCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stored[i].path, nameOf(i));
        const auto decoded = picture::Decode(stored[i].bytes, nullptr);
        ASSERT_TRUE(decoded);
        ASSERT_EQ(decoded->width, kWidth);
        ASSERT_EQ(decoded->height, kHeight);
        // The file's top row is the picture's last; every pixel is opaque.
        std::vector<std::uint8_t> expected(pictures[i].size());
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth * 4; ++x) {
                const size_t from = static_cast<size_t>(kHeight - 1 - y) * kWidth * 4 + x;
                expected[static_cast<size_t>(y) * kWidth * 4 + x] =
                    x % 4 == 3 ? 255 : pictures[i][from];
            }
        }
        EXPECT_TRUE(decoded->rgba == expected);
    }
    EXPECT_TRUE(writer.Finish().empty()) << "failures are handed over once";

    // A picture that does not fill its size is refused, not read past its end; what is still
    // queued when the writer goes is stored first.
    writer.Write("short.png", eng::RenderTarget::BytePixels(10), kWidth, kHeight);
    EXPECT_EQ(writer.Finish(), std::vector<std::filesystem::path>{"short.png"});
    stored.clear();
    {
        CaptureWriter leaving([&](const std::filesystem::path& path, std::string_view bytes) {
            const std::lock_guard lock(mutex);
            stored.push_back({path, std::string(bytes)});
            return true;
        });
        for (int i = 0; i < kCount; ++i) {
            leaving.Write(nameOf(i), PixelsOf(pictures[i]), kWidth, kHeight);
        }
    }
    ASSERT_EQ(stored.size(), static_cast<size_t>(kCount));
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(stored[i].path, nameOf(i));
}

}  // namespace
