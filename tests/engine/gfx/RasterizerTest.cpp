// The rasteriser's shortcuts for triangles of one colour: they must draw what the blend, the depth
// test and the texture would make of each pixel; and its clip regions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/gfx/Rasterizer.h"

namespace {

using eng::BlendMode;
using eng::ClipVertex;
using eng::Color;
using eng::Color32;
using eng::DrawList;
using eng::PixelRect;
using eng::RasterState;
using eng::RasterSurface;
using eng::TextureSampler;

constexpr int kSize = 64;

// A picture whose every pixel differs, and a depth of 0.5 over its left half.
struct Surface {
    std::vector<Color32> bytes;
    std::vector<Color> floats;
    std::vector<float> depth;

    Surface() : bytes(kSize * kSize), floats(kSize * kSize), depth(kSize * kSize, 1.0f) {
        for (int i = 0; i < kSize * kSize; ++i) {
            const auto v = static_cast<std::uint8_t>(i * 7);
            bytes[i] = {v, static_cast<std::uint8_t>(255 - v), static_cast<std::uint8_t>(i / 16),
                        static_cast<std::uint8_t>(i % 251)};
            floats[i] = {v / 255.0f, 0.25f, 0.5f, 0.75f};
            if (i % kSize < kSize / 2) depth[i] = 0.5f;
        }
    }
    RasterSurface Bytes(bool withDepth) {
        return {kSize, kSize, bytes.data(), nullptr, withDepth ? depth.data() : nullptr};
    }
    RasterSurface Floats() { return {kSize, kSize, nullptr, floats.data(), nullptr}; }
};

// A quad over the pixels [x0, x1) x [y0, y1) at depth z, in a viewport the size of the surface.
void AddQuad(DrawList& list, int state, float x0, float y0, float x1, float y1, float z,
             Color colour, float w = 1) {
    const auto at = [&](float x, float y, float u, float v) {
        return ClipVertex{
            {(x / kSize * 2 - 1) * w, (y / kSize * 2 - 1) * w, z * w, w}, {u, v}, colour};
    };
    list.AddTriangle(at(x0, y0, 0, 0), at(x1, y0, 1, 0), at(x1, y1, 1, 1), state);
    list.AddTriangle(at(x0, y0, 0, 0), at(x1, y1, 1, 1), at(x0, y1, 0, 1), state);
}

const PixelRect kAll{0, 0, kSize, kSize};

TEST(Rasterizer, BlendedAtNoAlphaEveryPixelKeepsWhatItHad) {
    const std::vector<std::uint8_t> texel{10, 20, 30, 0};
    const TextureSampler seeThrough = TextureSampler::Of(texel.data(), 1, 1, true);
    for (const TextureSampler* texture :
         {static_cast<const TextureSampler*>(nullptr), &seeThrough}) {
        Surface surface;
        const Surface before;
        DrawList list({0, 0, kSize, kSize});
        const int state = list.AddState({texture, BlendMode::Alpha, true, kAll});
        AddQuad(list, state, 0, 0, kSize, kSize, 0.1f, {1, 0, 0, texture ? 1.0f : 0.0f});
        list.Draw(surface.Bytes(true));
        list.Draw(surface.Floats());
        EXPECT_EQ(surface.bytes, before.bytes);
        EXPECT_EQ(surface.depth, before.depth) << "a hidden triangle writes no depth";
        for (int i = 0; i < kSize * kSize; ++i) ASSERT_EQ(surface.floats[i], before.floats[i]);
    }
}

TEST(Rasterizer, OneColourBlendsTheSameOverLargeAndSmallRuns) {
    // Over many pixels the blend is looked up per byte; over few it is worked out per pixel.
    const Color colour{0.8f, 0.3f, 0.1f, 0.6f};
    Surface large, small;
    DrawList one({0, 0, kSize, kSize}), tiles({0, 0, kSize, kSize});
    AddQuad(one, one.AddState({nullptr, BlendMode::Alpha, false, kAll}), 0, 0, kSize, kSize, 0,
            colour);
    const int state = tiles.AddState({nullptr, BlendMode::Alpha, false, kAll});
    for (int y = 0; y < kSize; y += 8) {
        for (int x = 0; x < kSize; x += 8) {
            AddQuad(tiles, state, static_cast<float>(x), static_cast<float>(y),
                    static_cast<float>(x + 8), static_cast<float>(y + 8), 0, colour);
        }
    }
    one.Draw(large.Bytes(false));
    tiles.Draw(small.Bytes(false));
    EXPECT_EQ(large.bytes, small.bytes);
    // Half over a pixel of 0: the colour at its alpha, the alpha itself.
    const Color32 p = large.bytes[0];
    EXPECT_EQ(p.r, 122);  // 0.8 * 0.6 of 255, plus 0.4 of what was there
    EXPECT_EQ(p.a, 153);
}

TEST(Rasterizer, OneColourTestsAndWritesDepth) {
    struct Case {
        const char* what;
        bool depthWrite;
        float w;  // 1: flat; otherwise seen in perspective
    } cases[] = {{"flat, writing depth", true, 1},
                 {"flat, keeping depth", false, 1},
                 {"in perspective", true, 2}};
    for (const Case& c : cases) {
        Surface surface;
        const Surface before;
        DrawList list({0, 0, kSize, kSize});
        AddQuad(list, list.AddState({nullptr, BlendMode::Opaque, c.depthWrite, kAll}), 0, 0, kSize,
                kSize, 0.7f, {0, 1, 0, 1}, c.w);
        list.Draw(surface.Bytes(true));
        for (int y = 0; y < kSize; ++y) {
            // The left half lies nearer than the quad and keeps its pixels and depth.
            const int i = y * kSize + 5, j = y * kSize + kSize - 5;
            ASSERT_EQ(surface.bytes[i], before.bytes[i]) << c.what;
            ASSERT_EQ(surface.depth[i], 0.5f) << c.what;
            ASSERT_EQ(surface.bytes[j], (Color32{0, 255, 0, 255})) << c.what;
            ASSERT_NEAR(surface.depth[j], c.depthWrite ? 0.7f : 1.0f, 1e-5f) << c.what;
        }
    }
}

TEST(Rasterizer, AUniformTextureDrawsAsItsColour) {
    const std::vector<std::uint8_t> even(4 * 4, 102), uneven{102, 102, 102, 102, 0, 0, 0, 255};
    EXPECT_TRUE(TextureSampler::Of(even.data(), 2, 2, true).uniform);
    EXPECT_FALSE(TextureSampler::Of(uneven.data(), 2, 1, true).uniform);
    const TextureSampler grey = TextureSampler::Of(even.data(), 2, 2, true);
    Surface textured, tinted;
    DrawList withTexture({0, 0, kSize, kSize}), without({0, 0, kSize, kSize});
    AddQuad(withTexture, withTexture.AddState({&grey, BlendMode::Alpha, false, kAll}), 3, 3, 60, 50,
            0, {1, 0.5f, 1, 1});
    AddQuad(without, without.AddState({nullptr, BlendMode::Alpha, false, kAll}), 3, 3, 60, 50, 0,
            {0.4f, 0.2f, 0.4f, 0.4f});
    withTexture.Draw(textured.Bytes(false));
    without.Draw(tinted.Bytes(false));
    EXPECT_EQ(textured.bytes, tinted.bytes);
}

TEST(Rasterizer, AClipRegionKeepsThePixelsWhoseCentresLieInside) {
    // A diamond round (32, 32) with corners 20 pixels out, within a square of [16, 56): pixels
    // whose centres lie clearly inside both are drawn, those clearly outside keep what they had,
    // over one wide quad of one colour, one textured, and many narrow ones.
    const std::vector<eng::Vector2> diamond{{52, 32}, {32, 52}, {12, 32}, {32, 12}};
    const std::vector<eng::Vector2> square{{16, 16}, {16, 56}, {56, 56}, {56, 16}};  // clockwise
    const std::vector<std::uint8_t> texels{255, 0, 0, 255, 0, 0, 255, 255};
    const TextureSampler stripes = TextureSampler::Of(texels.data(), 2, 1, true);
    for (const int kind : {0, 1, 2}) {
        Surface surface;
        const Surface before;
        DrawList list({0, 0, kSize, kSize});
        const int region = list.AddClipRegion(square, list.AddClipRegion(diamond));
        const int state =
            list.AddState({kind == 1 ? &stripes : nullptr, BlendMode::Opaque, false, kAll, region});
        for (int x = 0; x < kSize; x += kind == 2 ? 4 : kSize) {
            AddQuad(list, state, static_cast<float>(x), 0,
                    static_cast<float>(x + (kind == 2 ? 4 : kSize)), kSize, 0, {0, 1, 0, 1});
        }
        list.Draw(surface.Bytes(false));
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const float cx = x + 0.5f, cy = y + 0.5f;
                const float diamondSide = 20 - std::fabs(cx - 32) - std::fabs(cy - 32);
                const float squareSide = std::min({cx - 16, 56 - cx, cy - 16, 56 - cy});
                const float inside = std::min(diamondSide, squareSide);
                const size_t i = static_cast<size_t>(y) * kSize + x;
                if (inside > 0.01f) {
                    ASSERT_NE(surface.bytes[i], before.bytes[i]) << kind << ": " << x << ", " << y;
                } else if (inside < -0.01f) {
                    ASSERT_EQ(surface.bytes[i], before.bytes[i]) << kind << ": " << x << ", " << y;
                }
            }
        }
    }
    // A region of no area holds no pixel.
    Surface surface;
    const Surface before;
    DrawList list({0, 0, kSize, kSize});
    const std::vector<eng::Vector2> line{{0, 0}, {32, 32}, {64, 64}};
    AddQuad(list,
            list.AddState({nullptr, BlendMode::Opaque, false, kAll, list.AddClipRegion(line)}), 0,
            0, kSize, kSize, 0, {0, 1, 0, 1});
    list.Draw(surface.Bytes(false));
    EXPECT_EQ(surface.bytes, before.bytes);
}

}  // namespace
