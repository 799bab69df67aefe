/*
 * Exercises a paint kit without canvas layers: each tap goes straight into the kit's copy of the
 * texture, so colour and alpha there are the whole state. The fixture takes the start colour as a
 * parameter, and a derived fixture passes a fully transparent one so that changes in alpha become
 * visible. Tests tap through Dab, which ends each stroke, and read the texture back.
 */
#include <gtest/gtest.h>

#include "engine/test/ConsoleCapture.h"
#include "kit/role/paint/PaintFixture.h"
#include "kit/role/paint/QuibPaintKit.h"

namespace role::test {
namespace {

constexpr eng::Color32 kGrey{128, 128, 128, 255};
using Fill = QuibMakeupPattern::FillMode;

class PaintKitTest : public ::testing::Test {
protected:
    static constexpr int kSide = 8;

    // The start colour is opaque by default, which hides any rise in alpha.
    explicit PaintKitTest(eng::Color32 start = {10, 20, 30, 255})
        : origin(SolidTexture(kSide, kSide, start)),
          material(MaterialWith(origin)),
          kit(material, "_MainTex") {
        kit.CurrentPaintMask = std::make_shared<QuibMakeupMask>(nullptr);
        kit.CurrentBrush = DotBrush(90, kGrey);
        kit.CurrentPattern = ColorPattern({0, 255, 200, 255});
    }
    void Dab(int x, int y) {
        kit.Paint(TexelCentre(x, y, kSide, kSide));
        kit.PaintEnd();
    }
    eng::Color32 Shown(int x, int y) const {
        return kit.TargetTexture()->GetPixels32()[static_cast<std::size_t>(y) * kSide + x];
    }

    std::shared_ptr<eng::Texture2D> origin;
    std::shared_ptr<eng::Material> material;
    QuibPaintKit kit;
};

TEST_F(PaintKitTest, PaintReplacesTheColourAndNeverLowersTheAlpha) {
    ASSERT_TRUE(kit.CanPaint());
    Dab(2, 3);
    // The brush alpha of 90 neither weights the colour nor replaces the higher alpha of 255. Blue
    // is 201 and not 200 because of the overlay on grey: 255 - 2 * 127 * 55 / 255, with the
    // quotient cut to 54.
    EXPECT_EQ(Shown(2, 3), (eng::Color32{0, 255, 201, 255}));
    EXPECT_EQ(Shown(3, 3), (eng::Color32{10, 20, 30, 255}));
    EXPECT_EQ(origin->GetPixels32()[3 * kSide + 2], (eng::Color32{10, 20, 30, 255}));
}

class TransparentPaintKitTest : public PaintKitTest {
protected:
    TransparentPaintKitTest() : PaintKitTest({0, 0, 0, 0}) {}
};

TEST_F(TransparentPaintKitTest, ACanvasPatternCapsTheAlphaAndABrushPatternTakesTheBrushAlpha) {
    kit.CurrentBrush = DotBrush(200, kGrey);
    kit.CurrentPattern = ColorPattern({255, 255, 255, 80}, Fill::CanvasArea);
    Dab(1, 1);
    Dab(1, 1);
    // The brush would give 200, but the canvas pattern's 80 is the limit, and a second tap doesn't
    // go past it.
    EXPECT_EQ(Shown(1, 1).a, 80);

    kit.CurrentPattern = ColorPattern({255, 255, 255, 80}, Fill::BrushArea);
    Dab(1, 1);
    // The alpha becomes the larger of the old 80 and the brush's 200. Adding them would have
    // reached 255, and the pattern's own 80 no longer counts.
    EXPECT_EQ(Shown(1, 1).a, 200);
}

TEST_F(TransparentPaintKitTest, ErasingLowersTheAlphaAndKeepsTheColour) {
    kit.CurrentBrush = DotBrush(200, kGrey);
    Dab(4, 4);
    kit.IsEraseMode = true;
    kit.CurrentBrush = DotBrush(150, kGrey);
    Dab(4, 4);
    // 200 - 150 leaves 50; the next tap takes off 150 again and stops at 0.
    EXPECT_EQ(Shown(4, 4), (eng::Color32{0, 255, 201, 50}));
    Dab(4, 4);
    EXPECT_EQ(Shown(4, 4).a, 0);
}

TEST_F(PaintKitTest, ResetTextureStartsOverOrLeavesTheKitUnableToPaint) {
    auto other = MaterialWith(nullptr);
    const auto picture = SolidTexture(2, 2, {1, 2, 3, 255});
    // The kit moves to another material here, so it has to take its texture out of the old one as
    // well as put a new copy into `other`.
    kit.ResetTexture(other, picture);
    ASSERT_TRUE(kit.CanPaint());
    EXPECT_EQ(kit.TargetMaterial(), other);
    EXPECT_EQ(other->GetTexture("_MainTex"), kit.TargetTexture());
    EXPECT_EQ(material->GetTexture("_MainTex"), nullptr) << "the old texture is gone";
    EXPECT_EQ(kit.TargetPixels(), std::vector<eng::Color32>(4, {1, 2, 3, 255}));

    eng::test::ConsoleCapture console;
    kit.ResetTexture(other, nullptr);
    EXPECT_FALSE(kit.CanPaint());
    EXPECT_EQ(
        console.Texts(eng::LogKind::Error),
        std::vector<std::string>{"role::QuibPaintKit->InitTarget: target texture not found !"});
    // Nothing to compare: painting without a target must just return.
    kit.Paint({0.5f, 0.5f});
}

TEST(QuibPaintKit, AMaterialWithoutTheTextureIsLogged) {
    // The message is logged while the kit is being constructed, so the capture has to exist first.
    eng::test::ConsoleCapture console;
    auto material = MaterialWith(nullptr);
    QuibPaintKit kit(material, "");
    EXPECT_FALSE(kit.CanPaint());
    EXPECT_TRUE(console.Contains("role::QuibPaintKit->InitTarget: target texture not found !"));
}

}  // namespace
}  // namespace role::test
