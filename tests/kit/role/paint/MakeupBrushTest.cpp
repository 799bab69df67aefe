/*
 * Checks how make-up brushes, masks and patterns treat sizes, spacings and missing textures.
 * Brushes are built from a mask and then queried or resized, with no engine or scene needed.
 */
#include <gtest/gtest.h>

#include "engine/gfx/Texture2D.h"
#include "foundation/log/Debugger.h"
#include "kit/role/paint/PaintFixture.h"
#include "kit/role/paint/QuibMakeupBrush.h"

namespace role::test {
namespace {

// On each axis the size is at least 1, and the spacing stays between an eighth of the size and the
// size, but never below 1. For size 64, spacing 2 becomes 8 and 100 becomes 64.
TEST(QuibMakeupBrush, SizeAndSpacingAreClamped) {
    struct Case {
        eng::Vector2 size, spacing, wantSize, wantSpacing;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.25f, 0.25f}, {1, 1}, {1, 1}}, {{64, 64}, {100, 100}, {64, 64}, {64, 64}},
        {{64, 64}, {2, 2}, {64, 64}, {8, 8}},           {{64, 4}, {20, 2}, {64, 4}, {20, 2}},
        {{4, 4}, {0.2f, 0.2f}, {4, 4}, {1, 1}},
    };
    for (const Case& c : cases) {
        const QuibMakeupBrush brush(QuibMakeupMask({255}, 1), c.size, {}, c.spacing);
        EXPECT_EQ(brush.Size(), c.wantSize) << c.size.x;
        EXPECT_EQ(brush.Extents(), c.wantSize * 0.5f);
        EXPECT_EQ(brush.PointMaxSpacing(), c.wantSpacing) << c.size.x << " " << c.spacing.x;
    }
}

TEST(QuibMakeupBrush, ResizingClampsTheKeptSpacingAgain) {
    QuibMakeupBrush brush(QuibMakeupMask({255}, 1), {64, 64}, {});
    // With no spacing given, half the size is used. Resizing to 16 does not halve again: the kept
    // 32 is only cut down to 16.
    EXPECT_EQ(brush.PointMaxSpacing(), (eng::Vector2{32, 32}));
    brush.SetSize(16);
    EXPECT_EQ(brush.PointMaxSpacing(), (eng::Vector2{16, 16}));
    brush.SetPointMaxSpacing({1, 30});
    EXPECT_EQ(brush.PointMaxSpacing(), (eng::Vector2{2, 16}));
}

TEST(QuibMakeupBrush, AMaskAloneGivesItsSizeHalfSpacingAndGrey) {
    const QuibMakeupBrush brush(QuibMakeupMask(SolidTexture(8, 4, {0, 0, 0, 9})));
    EXPECT_EQ(brush.Size(), (eng::Vector2{8, 4}));
    EXPECT_EQ(brush.PointMaxSpacing(), (eng::Vector2{4, 2}));
    EXPECT_EQ(brush.MixColor, (eng::Color32{127, 127, 127, 255}));
    EXPECT_EQ(brush.AlphaAt(7, 3), 9);
}

TEST(QuibMakeupMask, NoTextureLetsEverythingThroughAndArraysKeepWholeRows) {
    const QuibMakeupMask none(std::shared_ptr<eng::Texture2D>{});
    EXPECT_EQ(none.MaskWidth(), 1);
    EXPECT_EQ(none.MaskHeight(), 1);
    EXPECT_EQ(none.AlphaAt(0, 0), 255);

    // Seven values in rows of three make two whole rows, and the seventh is dropped. Sample (9, 9)
    // is pulled back to (2, 1), index 5, value 6.
    const QuibMakeupMask rows({1, 2, 3, 4, 5, 6, 7}, 3);
    EXPECT_EQ(rows.MaskHeight(), 2);
    EXPECT_EQ(rows.MaskAlphas().size(), 6u);
    EXPECT_EQ(rows.AlphaAt(2, 1), 6);
    EXPECT_EQ(rows.AlphaAt(9, 9), 6) << "samples stay inside the mask";
    EXPECT_THROW(QuibMakeupMask({1, 2}, 0), foundation::AssertionFailed);
}

TEST(QuibMakeupPattern, NoTextureGivesOneOpaqueWhitePixel) {
    const QuibMakeupPattern pattern(nullptr, QuibMakeupPattern::FillMode::CanvasArea);
    EXPECT_EQ(pattern.MaskWidth(), 1);
    EXPECT_EQ(pattern.PixelAt(0, 0), (eng::Color32{255, 255, 255, 255}));
}

}  // namespace
}  // namespace role::test
