#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/Geometry.h"
#include "engine/gfx/Rasterizer.h"
#include "engine/gfx/RenderTarget.h"

namespace {

using eng::Color;
using eng::RenderTarget;
using eng::RenderTargetFormat;

TEST(RenderTarget, ByteFormatsKeepEightBitsAChannelAndFloatFormatsKeepFloats) {
    struct Case {
        const char* what;
        RenderTargetFormat format;
        bool keepsFloats;
    };
    const Case cases[] = {
        {"ARGB32", RenderTargetFormat::ARGB32, false},
        {"Depth", RenderTargetFormat::Depth, false},
        {"ARGBHalf", RenderTargetFormat::ARGBHalf, true},
        {"ARGBFloat", RenderTargetFormat::ARGBFloat, true},
    };
    const Color colour{0.3f, 0.6f, 0.9f, 0.5f};
    for (const Case& c : cases) {
        RenderTarget target(4, 3, 24, c.format);
        target.Fill(1, 1, 2, 5, colour);  // clipped at the top
        const Color stored = c.keepsFloats ? colour : eng::ToColor(eng::ToColor32(colour));
        EXPECT_EQ(target.Pixel(2, 2), stored) << c.what;
        EXPECT_EQ(target.Pixel32(1, 1), eng::ToColor32(colour)) << c.what;
        EXPECT_EQ(target.Pixel(0, 1), Color::Clear()) << c.what;
        EXPECT_EQ(target.Pixel(3, 2), Color::Clear()) << c.what;
    }
}

TEST(RenderTarget, WholeFillsPartFillsAndReleasesKeepEveryPixelsColour) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    for (RenderTargetFormat format : {RenderTargetFormat::ARGB32, RenderTargetFormat::ARGBFloat}) {
        SCOPED_TRACE(static_cast<int>(format));
        auto target = RenderTarget::GetTemporary(5, 4, 24, format);
        EXPECT_EQ(target->Pixel(4, 3), Color::Clear());
        target->Fill(-1, -1, 9, 9, red);  // the whole target, past its edges
        target->Fill(1, 2, 2, 1, blue);
        EXPECT_EQ(target->Pixel(1, 2), blue);
        EXPECT_EQ(target->Pixel(2, 2), blue);
        for (auto [x, y] : {std::pair{0, 0}, {0, 2}, {3, 2}, {1, 3}, {4, 3}})
            EXPECT_EQ(target->Pixel(x, y), red) << x << ", " << y;
        // The buffer the renderer writes holds the same pixels, rows from the bottom.
        if (format == RenderTargetFormat::ARGB32) {
            ASSERT_NE(target->Bytes(), nullptr);
            EXPECT_EQ(target->Bytes()[2 * 5 + 1], eng::ToColor32(blue));
            EXPECT_EQ(target->Bytes()[19], eng::ToColor32(red));
            EXPECT_EQ(target->Floats(), nullptr);
        } else {
            ASSERT_NE(target->Floats(), nullptr);
            EXPECT_EQ(target->Floats()[2 * 5 + 1], blue);
            EXPECT_EQ(target->Bytes(), nullptr);
        }
        target->Fill(0, 0, 5, 4, blue);
        EXPECT_EQ(target->Pixel(0, 0), blue);
        EXPECT_EQ(target->Pixel32(4, 3), eng::ToColor32(blue));
        target->Fill(0, 0, 1, 1, red);
        RenderTarget::ReleaseTemporary(target);
        EXPECT_EQ(target->Pixel(0, 0), Color::Clear());
        EXPECT_EQ(target->Pixel(4, 3), Color::Clear());
        EXPECT_FALSE(target->HasDepthBuffer());
    }
}

// Triangles over a tall target (drawn in many bands on the helpers), crossing band edges at
// slants, at depth `z`; one of them covers a corner only, so the rest shows what lay beneath.
void DrawSlants(RenderTarget& target, float z, Color colour) {
    eng::DrawList list(
        {0, 0, static_cast<float>(target.Width()), static_cast<float>(target.Height())});
    const int state = list.AddState(
        {nullptr, eng::BlendMode::Opaque, true, {0, 0, target.Width(), target.Height()}});
    const auto at = [&](float x, float y) { return eng::ClipVertex{{x, y, z, 1}, {0, 0}, colour}; };
    list.AddTriangle(at(-1, -1), at(0.9f, -0.7f), at(-0.2f, 0.95f), state);
    list.AddTriangle(at(0.3f, 0.1f), at(1, 0.2f), at(0.8f, 1), state);
    list.Draw(target.Surface(true));
}

TEST(RenderTarget, ADrawFillsTheColourAndFarDepthTheTargetOwesBeforeDrawingOverThem) {
    const Color green{0, 1, 0, 1}, red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    // One target spreads its colour and depth before the draw; the other leaves them to the
    // draw's bands, over buffers that still hold an earlier picture nearer than the new one.
    RenderTarget spread(200, 512, 24), banded(200, 512, 24);
    for (RenderTarget* target : {&spread, &banded}) {
        DrawSlants(*target, 0.2f, green);
        target->Fill(0, 0, 200, 512, red);
        target->ClearDepth(0, 0, 200, 512);
        EXPECT_EQ(target->Pixel(100, 300), red);
    }
    (void)spread.Bytes();
    (void)spread.DepthBuffer();
    DrawSlants(spread, 0.5f, blue);
    DrawSlants(banded, 0.5f, blue);
    const size_t count = 200 * 512;
    const std::vector<eng::Color32> pixels(spread.Bytes(), spread.Bytes() + count);
    EXPECT_EQ(std::vector<eng::Color32>(banded.Bytes(), banded.Bytes() + count), pixels);
    EXPECT_EQ(std::vector<float>(banded.DepthBuffer(), banded.DepthBuffer() + count),
              std::vector<float>(spread.DepthBuffer(), spread.DepthBuffer() + count));
    EXPECT_EQ(banded.Pixel(2, 2), blue);
    EXPECT_EQ(banded.Pixel(199, 0), red) << "a pixel no triangle covers shows the fill";

    // A draw with no triangles still fills what it owes; a part of the depth set far afterwards
    // leaves the rest as drawn.
    banded.Fill(0, 0, 200, 512, green);
    banded.ClearDepth(0, 0, 200, 512);
    eng::DrawList({0, 0, 200, 512}).Draw(banded.Surface(true));
    EXPECT_EQ(banded.Pixel(2, 2), green);
    DrawSlants(banded, 0.5f, blue);
    banded.ClearDepth(0, 0, 100, 512);
    EXPECT_EQ(banded.DepthBuffer()[2 * 200 + 2], 1.0f);
    EXPECT_EQ(banded.DepthBuffer()[100 * 200 + 150], 0.5f);

    // Colours handed over leave the target clear and without them; its next draw makes new ones
    // and fills them, and freed depth is far again.
    const RenderTarget::BytePixels taken = banded.TakeBytes();
    ASSERT_EQ(taken.size(), count);
    EXPECT_EQ(eng::ToColor(taken[2 * 200 + 2]), blue);
    EXPECT_EQ(banded.Pixel(2, 2), Color::Clear());
    banded.ReleaseDepth();
    EXPECT_FALSE(banded.HasDepthBuffer());
    DrawSlants(banded, 0.9f, red);
    EXPECT_EQ(banded.Pixel(2, 2), red);
    EXPECT_EQ(banded.Pixel(199, 0), Color::Clear());
    EXPECT_EQ(banded.DepthBuffer()[199], 1.0f);
}

}  // namespace
