/*
 * Checks that decoding through the picture cache gives the right pixels whether a file is new,
 * repeated, too large to keep, damaged or past the budget. Each test encodes its own pictures as
 * PNG and decodes them in two rounds, so the second meets whatever the first left in the cache.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/gfx/PictureCache.h"

namespace {

using eng::picture::PictureCache;
using eng::picture::Pixels;

// Green counts the pixels and wraps at 256. In a 16 x 8 picture it stays below 128, so every pixel
// differs and a missed row flip would show.
Pixels Picture(int width, int height, std::uint8_t shade) {
    Pixels pixels{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        pixels.rgba.insert(pixels.rgba.end(), {shade, static_cast<std::uint8_t>(i), 9, 255});
    return pixels;
}

std::string File(const Pixels& pixels) { return *eng::picture::EncodePng(pixels, nullptr); }

// The cache keeps pixels as textures do, the bottom row first.
std::vector<std::uint8_t> BottomRowFirst(Pixels pixels) {
    // The parameter is a copy, so the caller's picture keeps its row order.
    eng::picture::FlipRows(pixels);
    return pixels.rgba;
}

TEST(PictureCacheTest, AFileDecodesToItsOwnPixelsEachTime) {
    PictureCache cache;
    const Pixels first = Picture(16, 8, 1);
    // Same size and differing only in red, so the two files are told apart by content alone.
    const Pixels second = Picture(16, 8, 2);
    for (int round = 0; round < 2; ++round) {
        // The second round is shared from the cache; a changed file is still told apart.
        const auto a = cache.Decode(File(first), nullptr);
        const auto b = cache.Decode(File(second), nullptr);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->rgba, BottomRowFirst(first));
        EXPECT_EQ(b->rgba, BottomRowFirst(second));
        EXPECT_EQ(a->width, 16);
        EXPECT_EQ(a->height, 8);
    }
}

TEST(PictureCacheTest, LargePicturesAndBadFilesAreNotKept) {
    PictureCache cache;
    const Pixels large = Picture(512, 512, 3);
    const std::string file = File(large);
    for (int round = 0; round < 2; ++round) {
        const auto decoded = cache.Decode(file, nullptr);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->rgba, BottomRowFirst(large));
    }
    // Half a file cannot decode, and the second attempt must fail with a message just as the first
    // did.
    const std::string bad = file.substr(0, file.size() / 2);
    for (int round = 0; round < 2; ++round) {
        std::string error;
        EXPECT_FALSE(cache.Decode(bad, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(PictureCacheTest, PicturesPastTheBudgetStillDecodeToTheirOwnPixels) {
    PictureCache cache;
    // 256 x 256 pictures of 256 KB each: more than the budget holds.
    constexpr int kPictures = static_cast<int>(PictureCache::kBudgetBytes / (256 * 256 * 4)) + 4;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < kPictures; ++i) {
            const Pixels pixels = Picture(256, 256, static_cast<std::uint8_t>(i));
            const auto decoded = cache.Decode(File(pixels), nullptr);
            ASSERT_TRUE(decoded);
            EXPECT_EQ(decoded->rgba, BottomRowFirst(pixels)) << "picture " << i;
        }
    }
}

}  // namespace
