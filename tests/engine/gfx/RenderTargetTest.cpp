#include <gtest/gtest.h>

#include <utility>

#include "engine/Geometry.h"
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

}  // namespace
