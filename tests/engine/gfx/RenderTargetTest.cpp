#include <gtest/gtest.h>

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

}  // namespace
