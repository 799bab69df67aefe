/*
 * Exercises a paint kit that draws on its own copy of a material's texture and keeps the paint in
 * canvas layers, which are composed over the origin pixels. The fixture wraps a black 64 by 64
 * texture in a material and hands the kit a mask, brush, pattern and current layer. Tests tap with
 * Paint, end the stroke with PaintEnd, and read back either the composed texture or the current
 * layer. Taps without a PaintEnd between them form one stroke and may be bridged, so separate dots
 * need the stroke ended.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/SceneObject.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "kit/role/paint/PaintFixture.h"
#include "kit/role/paint/QuibMakeupPaintKit.h"

namespace role::test {
namespace {

constexpr eng::Color32 kBlack{0, 0, 0, 255};
constexpr eng::Color32 kRed{255, 0, 0, 255};
constexpr eng::Color32 kGreen{0, 255, 0, 255};
constexpr eng::Color32 kWhite{255, 255, 255, 255};
// As a mix colour this keeps pure pattern channels exact, 0 stays 0 and 255 stays 255, so results
// compare equal to plain red, green or white. Values in between can shift: 200 comes out as 201.
constexpr eng::Color32 kGrey{128, 128, 128, 255};
using Fill = QuibMakeupPattern::FillMode;

class MakeupPaintKitTest : public ::testing::Test {
protected:
    // A power of two makes coordinates such as 20 / 64 exact in float, so the stroke tests land on
    // the texel they name.
    static constexpr int kSide = 64;

    MakeupPaintKitTest()
        : origin(SolidTexture(kSide, kSide, kBlack)),
          material(MaterialWith(origin)),
          kit(material, "") {
        kit.CurrentPaintMask = std::make_shared<QuibMakeupMask>(nullptr);
        kit.CurrentBrush = DotBrush(255, kGrey);
        kit.CurrentPattern = ColorPattern(kWhite);
        kit.SetCurrentCanvasLayer(0);
    }

    // One tap on texel (x, y), the stroke ended again.
    void Dab(int x, int y) {
        kit.Paint(TexelCentre(x, y, kSide, kSide));
        kit.PaintEnd();
    }
    // Pixels are stored row by row: texel (3, 4) is entry 4 * 64 + 3 = 259.
    eng::Color32 Shown(int x, int y) const {
        return kit.TargetTexture()->GetPixels32()[static_cast<std::size_t>(y) * kSide + x];
    }
    // Follows the current layer, so the answer depends on the last SetCurrentCanvasLayer call,
    // unlike Shown, which reads the composed result.
    eng::Color32 Layer(int x, int y) const {
        return kit.CurrentCanvasLayer()->LayerPixels[static_cast<std::size_t>(y) * kSide + x];
    }
    // The columns of row `y` that show paint.
    std::set<int> PaintedColumns(int y) const {
        std::set<int> columns;
        // Paint is recognised by differing from the black origin, so this can't see black paint.
        for (int x = 0; x < kSide; ++x)
            if (Shown(x, y) != kBlack) columns.insert(x);
        return columns;
    }
    // A brush of `side` texels whose mask lets paint through only at its centre texel.
    void UseCentreBrush(float side, float spacing) {
        std::vector<std::uint8_t> alphas(static_cast<std::size_t>(side * side), 0);
        // The index is worked out in float and then cut, so `side` has to be even: 8 gives 4 * 8 +
        // 4 = 36, which is row 4, column 4.
        alphas[static_cast<std::size_t>(side / 2 * side + side / 2)] = 255;
        kit.CurrentBrush = std::make_shared<QuibMakeupBrush>(
            QuibMakeupMask(alphas, static_cast<int>(side)), eng::Vector2{side, side}, kGrey,
            eng::Vector2{spacing, spacing});
    }

    // Members are initialised in this order, and each one is built from the one before: the
    // material takes the texture and the kit takes the material.
    std::shared_ptr<eng::Texture2D> origin;
    std::shared_ptr<eng::Material> material;
    QuibMakeupPaintKit kit;
};

TEST_F(MakeupPaintKitTest, PaintsItsOwnCopyOfTheTexture) {
    ASSERT_TRUE(kit.CanPaint());
    EXPECT_EQ(kit.TargetMaterialProperty(), "_MainTex");
    // These compare pointers: the kit has swapped its copy into the material, so whatever draws
    // with the material shows the paint while the origin keeps its pixels.
    EXPECT_NE(material->GetTexture("_MainTex"), origin);
    EXPECT_EQ(material->GetTexture("_MainTex"), kit.TargetTexture());
    EXPECT_EQ(kit.TargetTexture()->Format(), eng::TextureFormat::ARGB32);
    Dab(3, 4);
    EXPECT_EQ(Shown(3, 4), kWhite);
    EXPECT_EQ(Shown(4, 4), kBlack);
    EXPECT_EQ(origin->GetPixels32()[4 * kSide + 3], kBlack) << "the asset is never written";
}

TEST_F(MakeupPaintKitTest, SetUpFailuresAreLoggedAndLeaveTheKitUnableToPaint) {
    eng::test::ConsoleCapture console;
    auto bare = std::make_shared<eng::Material>(eng::Shader::Find("Character"));
    QuibMakeupPaintKit noMaterial(std::shared_ptr<eng::Material>{}, "_MainTex");
    QuibMakeupPaintKit noProperty(bare, "_MainTex");
    // Setting a float makes the property exist without giving it a texture. It has to come after
    // noProperty is built, so that the two kits fail at different steps.
    bare->SetFloat("_MainTex", 1);
    QuibMakeupPaintKit noTexture(bare, "_MainTex");
    const auto locked = SolidTexture(2, 2, kRed);
    locked->Apply(false, true);
    QuibMakeupPaintKit unreadable(MaterialWith(locked), "_MainTex");
    EXPECT_TRUE(console.Contains(
        "role::QuibMakeupPaintKit->InitTarget: target texture not readable ! = _MainTex"));
    // The two are noMaterial and noProperty, which share one message.
    EXPECT_EQ(console.Count("role::QuibMakeupPaintKit->InitMaterial: target material or property "
                            "not found !"),
              2);
    EXPECT_TRUE(console.Contains(
        "role::QuibMakeupPaintKit->InitTarget: target texture not found ! = _MainTex"));

    // Each kit gets working inputs, so the failed set-up is the one reason left for CanPaint to be
    // false. The calls that follow have no result to check; they must simply return.
    for (QuibMakeupPaintKit* broken : {&noMaterial, &noProperty, &noTexture, &unreadable}) {
        broken->CurrentPaintMask = kit.CurrentPaintMask;
        broken->CurrentBrush = kit.CurrentBrush;
        broken->CurrentPattern = kit.CurrentPattern;
        broken->SetCurrentCanvasLayer(0);
        EXPECT_FALSE(broken->CanPaint());
        broken->Paint({0.5f, 0.5f});
        broken->ResetCurrentLayer();
        broken->Reset();
    }
    EXPECT_FALSE(QuibMakeupPaintKit().CanPaint());
}

TEST_F(MakeupPaintKitTest, TheObjectSetUpPaintsTheRenderersOwnMaterial) {
    eng::test::TestEngine engine;
    eng::test::ConsoleCapture console;
    auto* bare = eng::SceneObject::Create("bare");
    QuibMakeupPaintKit none(bare, "");
    EXPECT_TRUE(console.Contains(
        "role::QuibMakeupPaintKit->Constructor: target material not found in object !"));

    auto* face = eng::SceneObject::Create("face");
    auto* renderer = face->AddComponent<eng::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    QuibMakeupPaintKit onObject(face, "_MainTex");
    EXPECT_EQ(onObject.Target(), face);
    // The kit paints the instance that the renderer's GetMaterial returns, not the shared
    // material, so other users of the shared one don't get the paint.
    EXPECT_NE(onObject.TargetMaterial(), material);
    EXPECT_EQ(onObject.TargetMaterial(), renderer->GetMaterial());
    EXPECT_EQ(renderer->GetMaterial()->GetTexture("_MainTex"), onObject.TargetTexture());
}

TEST_F(MakeupPaintKitTest, MissingInputsEndTheStroke) {
    kit.CurrentPattern = nullptr;
    EXPECT_FALSE(kit.CanPaint());
    // PaintEnd is left out on purpose. Had this refused tap been remembered as the stroke's last
    // position, the next one could be bridged from column 20 and paint column 21 as well.
    kit.Paint(TexelCentre(20, 20, kSide, kSide));
    kit.CurrentPattern = ColorPattern(kWhite);
    kit.Paint(TexelCentre(22, 20, kSide, kSide));
    EXPECT_EQ(PaintedColumns(20), (std::set<int>{22})) << "a new stroke, nothing bridged";
}

TEST_F(MakeupPaintKitTest, CoordinatesFarOutsideOrNoNumberPaintNothing) {
    const std::vector<eng::Color32> before = kit.TargetPixels();
    // The huge values and the NaN can't be turned into an int texel index, so they have to be
    // rejected before any such conversion. 1.5 is an ordinary number but means column 96 of 64.
    for (const eng::Vector2 coord : {eng::Vector2{1e30f, 0.5f}, eng::Vector2{-1e30f, -1e30f},
                                     eng::Vector2{std::nanf(""), 0.5f}, eng::Vector2{1.5f, 0.5f}}) {
        kit.Paint(coord);
        kit.PaintEnd();
    }
    EXPECT_EQ(kit.TargetPixels(), before);
}

TEST_F(MakeupPaintKitTest, StrokesBridgeShortStepsWithSpacedTaps) {
    UseCentreBrush(8, 4);
    kit.Paint({20.0f / kSide, 20.0f / kSide});
    kit.Paint({30.0f / kSide, 20.0f / kSide});
    // The step of 10 texels exceeds the spacing of 4. The columns fit three equal parts of 3.33:
    // 23.33 and 26.67 lose their fractions, then comes the end point 30.
    EXPECT_EQ(PaintedColumns(20), (std::set<int>{20, 23, 26, 30}));

    // This step is 20 texels and a quarter of 64 is 16, so only the end point is painted.
    kit.Paint({50.0f / kSide, 20.0f / kSide});
    EXPECT_EQ(PaintedColumns(20), (std::set<int>{20, 23, 26, 30, 50}))
        << "a quarter of the texture or more is not bridged";

    // From 50 back to 40 is 10 texels, short enough to be bridged. Ending the stroke first is what
    // keeps the columns between them clear.
    kit.PaintEnd();
    kit.Paint({40.0f / kSide, 20.0f / kSide});
    EXPECT_EQ(PaintedColumns(20), (std::set<int>{20, 23, 26, 30, 40, 50}));
}

TEST_F(MakeupPaintKitTest, TapsAtTheEdgesPaintOnlyInsideAndSampleTheMatchingBrushTexels) {
    // Column c of the brush has alpha 60 (c + 1); every row alike.
    std::vector<std::uint8_t> alphas;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            alphas.push_back(static_cast<std::uint8_t>(60 * (column + 1)));
    kit.CurrentBrush =
        std::make_shared<QuibMakeupBrush>(QuibMakeupMask(alphas, 4), eng::Vector2{4, 4}, kGrey);
    // The 4 texel brush is centred on the tap and covers columns -1 to 2. Brush column 0 falls
    // outside, so texel 0 takes brush column 1, alpha 120, and texel 2 takes column 3, alpha 240.
    kit.Paint({1.0f / kSide, 1.0f / kSide});
    kit.PaintEnd();
    EXPECT_EQ(Layer(0, 0).a, 120);
    EXPECT_EQ(Layer(1, 0).a, 180);
    EXPECT_EQ(Layer(2, 2).a, 240);
    EXPECT_EQ(Layer(3, 0).a, 0);
    EXPECT_EQ(Layer(0, 3).a, 0);

    // Here the brush covers 61 to 64, so its last column and row are cut off and texel 63 takes
    // brush column 2, alpha 180.
    kit.Paint({63.0f / kSide, 63.0f / kSide});
    EXPECT_EQ(Layer(61, 63).a, 60);
    EXPECT_EQ(Layer(63, 61).a, 180);
    EXPECT_EQ(Layer(60, 63).a, 0);
}

TEST_F(MakeupPaintKitTest, PaintOverlaysThePatternOnTheMixColour) {
    kit.CurrentBrush = DotBrush(255, {128, 128, 0, 255});
    kit.CurrentPattern = ColorPattern({200, 100, 255, 255});
    Dab(5, 5);
    // The pattern's channel decides the overlay case. Red 200 is in the upper half: 255 - 2 * 127
    // * 55 / 255, with 54.8 cut to 54, gives 201. Green 100 is in the lower half: 2 * 128 * 100 /
    // 255 gives 100.
    EXPECT_EQ(Layer(5, 5), (eng::Color32{201, 100, 255, 255}));
    EXPECT_EQ(Shown(5, 5), (eng::Color32{201, 100, 255, 255}));
}

TEST_F(MakeupPaintKitTest, ACanvasPatternCapsTheLayerAlphaAndErasingLowersIt) {
    kit.CurrentBrush = DotBrush(30, kGrey);
    kit.CurrentPattern = ColorPattern({255, 255, 255, 80}, Fill::CanvasArea);
    Dab(5, 5);
    EXPECT_EQ(Layer(5, 5).a, 30);
    // Each tap adds the brush's 30 until the pattern's alpha stops it: 30, 60, then 80 instead of
    // 90.
    for (int i = 0; i < 4; ++i) Dab(5, 5);
    EXPECT_EQ(Layer(5, 5).a, 80);

    kit.CurrentPattern = ColorPattern({255, 255, 255, 50}, Fill::CanvasArea);
    Dab(6, 5);
    Dab(6, 5);
    EXPECT_EQ(Layer(6, 5).a, 50);
    kit.CurrentBrush = DotBrush(80, kGrey);
    kit.IsEraseMode = true;
    Dab(6, 5);
    // Erasing 80 from an alpha of 50 has to stop at 0; wrapping in a byte would leave 226.
    EXPECT_EQ(Layer(6, 5), (eng::Color32{255, 255, 255, 0})) << "the colour stays";
    EXPECT_EQ(Shown(6, 5), kBlack);
}

TEST_F(MakeupPaintKitTest, LayersShareTheAlphaBudgetFromTheTop) {
    kit.CurrentPattern = ColorPattern({0, 255, 0, 200}, Fill::CanvasArea);
    Dab(1, 1);
    kit.SetCurrentCanvasLayer(5);
    kit.CurrentPattern = ColorPattern({255, 0, 0, 200}, Fill::CanvasArea);
    Dab(1, 1);
    // The higher layer is served first: red on layer 5 takes 200 of the 255, green on layer 0 gets
    // the remaining 55, and nothing is left for the black origin.
    EXPECT_EQ(Shown(1, 1), (eng::Color32{200, 55, 0, 255}));

    kit.CurrentPattern = ColorPattern(kRed);
    Dab(2, 1);
    kit.SetCurrentCanvasLayer(0);
    kit.CurrentPattern = ColorPattern(kGreen);
    // The green is painted later but lies on a lower layer, so layer order decides and not the
    // order of painting.
    Dab(2, 1);
    EXPECT_EQ(Shown(2, 1), kRed) << "an opaque top layer hides all below";
}

TEST_F(MakeupPaintKitTest, WithoutMixingTheOriginShowsOnlyTheLayers) {
    kit.CurrentPattern = ColorPattern({255, 0, 0, 100}, Fill::CanvasArea);
    Dab(1, 1);
    EXPECT_EQ(Shown(1, 1), (eng::Color32{100, 0, 0, 255})) << "100 of red over 155 of black";

    kit.SetMixMode(QBPaintMode::NonMixOrigin);
    Dab(2, 1);
    // The colour is no longer weighted against the origin, and the layer's alpha of 100 goes into
    // the texture as it is.
    EXPECT_EQ(Shown(2, 1), (eng::Color32{255, 0, 0, 100}));
    kit.IsEraseMode = true;
    Dab(2, 1);
    EXPECT_EQ(Shown(2, 1), kBlack) << "a texel without paint shows the origin";

    kit.IsEraseMode = false;
    Dab(3, 1);
    kit.ResetCurrentLayer();
    EXPECT_EQ(Shown(3, 1), kBlack);
    EXPECT_EQ(Layer(3, 1).a, 0);
}

TEST_F(MakeupPaintKitTest, ResetsStartOverFromTheOriginOrFromWhatIsPainted) {
    Dab(1, 1);
    kit.SetCurrentCanvasLayer(2);
    Dab(2, 2);
    kit.ResetCurrentLayer();
    EXPECT_EQ(Shown(1, 1), kWhite) << "only the current layer goes";
    EXPECT_EQ(Shown(2, 2), kBlack);

    kit.Reset();
    EXPECT_EQ(Shown(1, 1), kBlack);

    Dab(3, 3);
    // Moves the composed pixels into the origin and empties the layer, so the picture stays the
    // same while the paint can no longer be erased or reset away.
    kit.ApplyToTarget();
    EXPECT_EQ(Shown(3, 3), kWhite);
    EXPECT_EQ(kit.TargetOriginPixels()[3 * kSide + 3], kWhite);
    EXPECT_EQ(Layer(3, 3).a, 0);
    // A cap of 0 sends the tap through the kit without leaving any alpha, so the white expected
    // below can only come from the new origin.
    kit.CurrentPattern = ColorPattern({0, 0, 0, 0}, Fill::CanvasArea);
    Dab(3, 3);
    kit.ResetCurrentLayer();
    EXPECT_EQ(Shown(3, 3), kWhite) << "the applied paint is the new origin";
}

TEST_F(MakeupPaintKitTest, ResetByTextureStartsOverOnAnotherSize) {
    const auto other = SolidTexture(8, 4, kGreen);
    kit.ResetByTexture(other);
    ASSERT_TRUE(kit.CanPaint());
    EXPECT_EQ(kit.TargetTexture()->Width(), 8);
    EXPECT_EQ(material->GetTexture("_MainTex"), kit.TargetTexture());
    EXPECT_EQ(kit.CurrentCanvasLayer()->LayerPixels.size(), 32u);
    // The last texel, entry 3 * 8 + 7 = 31, shows that row width and layer size follow the new
    // texture. Brush, mask, pattern and a current layer are still in place after the reset.
    kit.Paint(TexelCentre(7, 3, 8, 4));
    EXPECT_EQ(kit.TargetTexture()->GetPixels32()[31], kWhite);
    EXPECT_EQ(other->GetPixels32()[31], kGreen);

    eng::test::ConsoleCapture console;
    kit.ResetByTexture(nullptr);
    EXPECT_FALSE(kit.CanPaint());
    EXPECT_EQ(material->GetTexture("_MainTex"), nullptr);
    EXPECT_TRUE(console.Contains("->InitTarget: target texture not found ! = _MainTex"));
}

TEST_F(MakeupPaintKitTest, ABlankSetUpStartsFromTheColourAndACallerRuleReplacesPaint) {
    QuibMakeupPaintKit blank(material, "_MainTex", 4, 2, kGreen);
    EXPECT_EQ(blank.TargetPixels(), std::vector<eng::Color32>(8, kGreen));
    blank.CurrentPaintMask = kit.CurrentPaintMask;
    blank.CurrentBrush = kit.CurrentBrush;
    blank.CurrentPattern = kit.CurrentPattern;
    blank.SetCurrentCanvasLayer(1);
    // The rule ignores its inputs, so red can't have come from the white pattern.
    blank.SetPaintPixelFunc(
        [](eng::Color32, std::uint8_t, std::uint8_t, eng::Color32, eng::Color32) { return kRed; });
    blank.Paint(TexelCentre(0, 0, 4, 2));
    EXPECT_EQ(blank.TargetPixels()[0], kRed);
    blank.SetPaintPixelFunc(nullptr);
    // Same texel and same stroke as before: a tap that hasn't moved still has to paint.
    blank.Paint(TexelCentre(0, 0, 4, 2));
    EXPECT_EQ(blank.TargetPixels()[0], kWhite) << "no rule puts the kit's own back";
}

}  // namespace
}  // namespace role::test
