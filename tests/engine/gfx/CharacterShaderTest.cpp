// The character shader's picture: make-up layers of any size over the face, missing ones, the
// hair tint, and a picture that is made again only when what it was made from changes.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ColorConversions.h"
#include "engine/gfx/CharacterShader.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"
#include "engine/test/ConsoleCapture.h"

namespace {

using eng::Color;
using eng::Color32;
using eng::Texture2D;

// The colours are opaque, so a layer texel replaces the skin and probes can compare exact values.
// kClear has alpha 0 and lets the face show through.
const Color32 kSkin{236, 200, 180, 255}, kRed{220, 40, 60, 255}, kBlue{60, 80, 220, 255},
    kClear{0, 0, 0, 0};

std::shared_ptr<Texture2D> Filled(int width, int height, Color32 colour) {
    auto texture = std::make_shared<Texture2D>(width, height);
    EXPECT_TRUE(
        texture->SetPixels32(std::vector<Color32>(static_cast<size_t>(width) * height, colour)));
    // With repeat wrapping, a filtered sample at one edge could mix in the opposite edge and spoil
    // the exact colours expected there.
    texture->wrapMode = eng::TextureWrapMode::Clamp;
    return texture;
}

// The face may be null, which the case without a face relies on.
std::shared_ptr<eng::Material> Head(std::shared_ptr<Texture2D> face) {
    auto material = std::make_shared<eng::Material>(eng::Shader::Find("Character"));
    material->SetTexture("_MainTex", std::move(face));
    return material;
}

// Comparing these texts instead of the colours makes a failure print its channels, and a pixel
// outside the picture reads as "nothing".
std::string Describe(std::optional<Color32> c) {
    if (!c) return "nothing";
    return std::to_string(c->r) + " " + std::to_string(c->g) + " " + std::to_string(c->b) + " " +
           std::to_string(c->a);
}

// Rows follow each other from y = 0, so (5, 6) in a picture 8 wide is index 6 * 8 + 5 = 53. Only
// the total index is checked, so x must be below the width.
std::optional<Color32> PixelOf(const Texture2D& picture, int x, int y) {
    const std::vector<Color32> pixels = picture.GetPixels32();
    const size_t i = static_cast<size_t>(y) * picture.Width() + x;
    if (i >= pixels.size()) return std::nullopt;
    return pixels[i];
}

// The picture takes the size of its largest texture: a 2 x 2 layer over a 4 x 4 face gives 4 x 4,
// an 8 x 8 layer gives 8 x 8. Without a face, or with only missing layers, there is no picture at
// all.
TEST(CharacterShader, LayersOfAnySizeLieOverTheFaceByItsUvAndMissingOnesAddNothing) {
    struct Probe {
        int x, y;
        Color32 colour;
    };
    struct Case {
        const char* what;
        std::shared_ptr<Texture2D> face;
        std::vector<std::pair<const char*, std::shared_ptr<Texture2D>>> layers;
        int size;  // of the picture; 0 for none (drawn as a plain material)
        std::vector<Probe> probes;
    };
    // Row 0 is the bottom one, so rows 2 and 3 are the top half.
    auto topHalfBlue = Filled(4, 4, kClear);
    for (int x = 0; x < 4; ++x)
        for (int y = 2; y < 4; ++y) ASSERT_TRUE(topHalfBlue->SetPixel(x, y, eng::ToColor(kBlue)));
    // Stretched over four columns, the red column covers the right half. The probes stay in
    // columns 0 and 3, away from the border where filtering could mix red and skin.
    auto rightColumnRed = Filled(2, 2, kClear);
    for (int y = 0; y < 2; ++y) ASSERT_TRUE(rightColumnRed->SetPixel(1, y, eng::ToColor(kRed)));
    // A single texel would be lost or smeared if the layer were shrunk to the face's 4 x 4, so its
    // neighbours are probed too.
    auto oneRedTexel = Filled(8, 8, kClear);
    ASSERT_TRUE(oneRedTexel->SetPixel(5, 6, eng::ToColor(kRed)));
    const Case cases[] = {
        {"a missing lipstick under an eye shadow",
         Filled(4, 4, kSkin),
         {{"_LayerTex1", nullptr}, {"_LayerTex2", topHalfBlue}},
         4,
         {{0, 0, kSkin}, {3, 1, kSkin}, {0, 3, kBlue}}},
        {"a smaller layer, stretched over the face",
         Filled(4, 4, kSkin),
         {{"_LayerTex1", rightColumnRed}},
         4,
         {{0, 0, kSkin}, {0, 3, kSkin}, {3, 0, kRed}, {3, 3, kRed}}},
        {"a larger layer, its detail kept",
         Filled(4, 4, kSkin),
         {{"_LayerTex3", oneRedTexel}},
         8,
         {{5, 6, kRed}, {4, 6, kSkin}, {5, 5, kSkin}}},
        {"only missing layers", Filled(4, 4, kSkin), {{"_LayerTex2", nullptr}}, 0, {}},
        {"no face under the layers", nullptr, {{"_LayerTex1", topHalfBlue}}, 0, {}},
    };
    for (const Case& c : cases) {
        eng::test::ConsoleCapture console;
        auto head = Head(c.face);
        for (const auto& [property, texture] : c.layers) head->SetTexture(property, texture);
        const auto picture = eng::CharacterShader::Picture(*head);
        // A missing layer is a normal state and must not log anything.
        EXPECT_EQ(console.Entries().size(), 0u) << c.what;
        if (c.size == 0) {
            EXPECT_EQ(picture, nullptr) << c.what;
            continue;
        }
        ASSERT_NE(picture, nullptr) << c.what;
        EXPECT_EQ(picture->Width(), c.size) << c.what;
        EXPECT_EQ(picture->Height(), c.size) << c.what;
        for (const Probe& p : c.probes) {
            EXPECT_EQ(Describe(PixelOf(*picture, p.x, p.y)), Describe(p.colour))
                << c.what << " at (" << p.x << ", " << p.y << ")";
        }
    }
}

// Pictures are compared by pointer: the same pointer means the cached one was reused, a different
// one that it was made again.
TEST(CharacterShader, APictureIsMadeAgainOnlyWhenATextureOrTheTintChanges) {
    auto lipstick = Filled(4, 4, kClear);
    auto head = Head(Filled(4, 4, kSkin));
    head->SetTexture("_LayerTex1", lipstick);
    const auto first = eng::CharacterShader::Picture(*head);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(eng::CharacterShader::Picture(*head), first) << "nothing changed";

    // The material still holds the same texture object, so the change has to be noticed in the
    // texture itself and not by comparing pointers.
    ASSERT_TRUE(lipstick->SetPixel(1, 0, eng::ToColor(kRed)));  // as a paint kit's stroke does
    const auto painted = eng::CharacterShader::Picture(*head);
    ASSERT_NE(painted, first);
    EXPECT_EQ(Describe(PixelOf(*painted, 1, 0)), Describe(kRed)) << "the painted texel";
    EXPECT_EQ(Describe(PixelOf(*painted, 2, 0)), Describe(kSkin)) << "an unpainted texel";
    // The repaint must build a new picture, because a holder of the earlier one goes on using it.
    EXPECT_EQ(Describe(PixelOf(*first, 1, 0)), Describe(kSkin)) << "a picture is never changed";

    head->SetTexture("_LayerTex1", Filled(4, 4, kBlue));
    const auto exchanged = eng::CharacterShader::Picture(*head);
    EXPECT_EQ(Describe(PixelOf(*exchanged, 3, 3)), Describe(kBlue)) << "another lipstick";

    // The hair: tinted while "_Hue" has alpha, its own colour again at alpha 0.
    auto hair = Head(Filled(2, 2, {200, 80, 160, 255}));
    // Only the hue of this green, 120 degrees, should show. The hair texel (200, 80, 160) has
    // value 200 / 255 and saturation 1 - 80 / 200 = 0.6, which at that hue gives (80, 200, 80).
    const Color green = eng::HsvToRgb(1 / 3.0f, 0.5f, 0.5f);
    hair->SetColor("_Hue", green);
    const auto hueOnly = eng::CharacterShader::Picture(*hair);
    // A tint is enough to need a picture, even without layers.
    ASSERT_NE(hueOnly, nullptr);
    EXPECT_EQ(Describe(PixelOf(*hueOnly, 0, 0)), Describe(Color32{80, 200, 80, 255}))
        << "the texture's saturation and value under the tint's hue";
    // The value drops from 200 / 255 to the cap of 0.5, so green is 128, and at saturation 0.6 the
    // other channels are 0.5 * 0.4 = 0.2, or 51.
    hair->SetFloat("_LightMax", 0.5f);
    hair->SetFloat("_SaturRatio", std::numeric_limits<float>::quiet_NaN());
    const auto darker = eng::CharacterShader::Picture(*hair);
    ASSERT_NE(darker, hueOnly);
    EXPECT_EQ(Describe(PixelOf(*darker, 0, 0)), Describe(Color32{51, 128, 51, 255}))
        << "capped at half the value; the NaN ratio leaves the saturation as it is";
    // With no tint and no layers, nothing differs from the plain texture, so no picture is made.
    hair->SetColor("_Hue", {0, 0, 0, 0});
    EXPECT_EQ(eng::CharacterShader::Picture(*hair), nullptr) << "untinted";
}

}  // namespace
