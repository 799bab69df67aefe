/*
 * Checks the helpers around painting: switching a material's rendering mode, finding the shader
 * property names that belong to an enabled keyword, and creating and blending plain colour
 * textures. The shader tests work on a fresh material and read its queue, tags, keywords and ints
 * back. The texture tests check pixels for accepted formats, and a null result with a logged error
 * for refused ones.
 */
#include <gtest/gtest.h>

#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"
#include "engine/test/ConsoleCapture.h"
#include "kit/role/paint/QuibTexture.h"
#include "kit/role/paint/ZtShaderUtil.h"

namespace role {
namespace {

using Names = std::vector<std::string>;

eng::Material NewMaterial() { return eng::Material(eng::Shader::Find("Character")); }

TEST(ZtShaderUtil, RenderingModesSetBlendingKeywordsTagsAndQueues) {
    // One material goes through all the modes, so each step also shows that the call clears what
    // the mode before it had set.
    eng::Material material = NewMaterial();
    // A negative queue asks for the mode's own one, here 2450, while 3100 further down is taken as
    // given.
    ZtShaderUtil::SetupMaterialWithRenderingMode(material, ZtShaderRenderingMode::Cutout, -5);
    EXPECT_EQ(material.RenderQueue(), 2450);
    EXPECT_EQ(material.GetTag("RenderType"), "TransparentCutout");
    EXPECT_TRUE(material.IsKeywordEnabled("_ALPHATEST_ON"));
    EXPECT_FALSE(material.IsKeywordEnabled("_ALPHABLEND_ON"));
    EXPECT_EQ(material.GetInt("_ZWrite"), 1);

    ZtShaderUtil::SetupMaterialWithRenderingMode(material, ZtShaderRenderingMode::Transparent,
                                                 3100);
    EXPECT_EQ(material.RenderQueue(), 3100);
    EXPECT_EQ(material.GetTag("RenderType"), "Transparent");
    EXPECT_EQ(material.GetInt("_SrcBlend"), 5);
    EXPECT_EQ(material.GetInt("_DstBlend"), 10);
    EXPECT_EQ(material.GetInt("_ZWrite"), 0);
    EXPECT_FALSE(material.IsKeywordEnabled("_ALPHATEST_ON"));
    EXPECT_TRUE(material.IsKeywordEnabled("_ALPHABLEND_ON"));

    // 7 is cast in as a mode outside the handled ones and has to end in the opaque settings. With
    // -1 the queue falls back to the shader's own.
    ZtShaderUtil::SetupMaterialWithRenderingMode(material, static_cast<ZtShaderRenderingMode>(7),
                                                 -1);
    EXPECT_EQ(material.RenderQueue(), material.GetShader()->RenderQueue()) << "treated as opaque";
    // The fallback "unset" would come back if the tag were missing, so this tells a tag that was
    // written from one that wasn't.
    EXPECT_EQ(material.GetTag("RenderType", "unset"), "");
    EXPECT_EQ(material.GetInt("_SrcBlend"), 1);
    EXPECT_EQ(material.GetInt("_DstBlend"), 0);
    EXPECT_TRUE(material.ShaderKeywords().empty());
}

TEST(ZtShaderUtil, GroupsReportTheNamesOfTheirEnabledKeyword) {
    eng::Material material = NewMaterial();
    // With no keyword enabled the answer is a null pointer, not an empty list, so callers have to
    // test it before reading names.
    EXPECT_EQ(ZtShaderUtil::SpecularPropertyGroup.GetEnabledSubNames(material), nullptr);
    EXPECT_EQ(ZtShaderUtil::DiscolorPropertyGroup.GetEnabledSubNames(material), nullptr);

    material.EnableKeyword("_SPECULAR_ON");
    // Two keywords of the same group are on at once; the group must answer with the list of one,
    // not with both joined.
    material.EnableKeyword("_DISCOLOR_HUE_REPLACE");
    material.EnableKeyword("_DISCOLOR_HSL_BLEND");
    material.EnableKeyword("_DECAL_LAYER_2");
    material.EnableKeyword("_FOG_ON");
    ASSERT_NE(ZtShaderUtil::SpecularPropertyGroup.GetEnabledSubNames(material), nullptr);
    EXPECT_EQ(*ZtShaderUtil::SpecularPropertyGroup.GetEnabledSubNames(material),
              (Names{"_SpecColor", "_Shininess"}));
    EXPECT_EQ(*ZtShaderUtil::DiscolorPropertyGroup.GetEnabledSubNames(material),
              (Names{"_Hue", "_Saturation", "_Lightness", "_MixingFactor"}))
        << "the first keyword of the group wins";
    // The second decal layer's keyword brings the first layer's names along, so one keyword is
    // enough to list both.
    EXPECT_EQ(*ZtShaderUtil::DecalLayerPropertyGroup.GetEnabledSubNames(material),
              (Names{"_DecalTex1", "_DecalTex1UV2", "_DecalTex2", "_DecalTex2UV2"}));
    // _FOG_ON is enabled above and the group still has no list to give, so null doesn't prove that
    // a keyword is off.
    EXPECT_EQ(ZtShaderUtil::FogPropertyGroup.GetEnabledSubNames(material), nullptr);
    EXPECT_EQ(ZtShaderUtil::FogPropertyGroup.MainName, "_Fog");
    EXPECT_EQ(ZtShaderUtil::AlphaTestPropertyGroup.MainName, "");
}

TEST(QuibTexture, ColourTexturesAcceptOnlyTheirFormats) {
    eng::test::ConsoleCapture console;
    // The two creators accept different formats: RGB24 is refused here but works with
    // CreateColorTexture below.
    EXPECT_EQ(QuibTexture::CreateColor32Texture(2, 2, true, eng::TextureFormat::RGB24, {}),
              nullptr);
    EXPECT_EQ(QuibTexture::CreateColorTexture(2, 2, true, eng::TextureFormat::RGBA32, {}), nullptr);
    EXPECT_EQ(QuibTexture::CreateColorTexture(2, 2, true, eng::TextureFormat::ARGB4444, {}),
              nullptr);
    EXPECT_EQ(console.Texts(eng::LogKind::Error),
              (Names{"QuibTexture->CreateColor32Texture: texture format [RGB24] NOT supported.",
                     "QuibTexture->CreateColorTexture: texture format [RGBA32] NOT supported.",
                     "QuibTexture->CreateColorTexture: texture format [ARGB4444] NOT supported."}));

    const auto solid =
        QuibTexture::CreateColor32Texture(3, 2, false, eng::TextureFormat::ARGB32, {1, 2, 3, 4});
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(solid->GetPixels32(), std::vector<eng::Color32>(6, {1, 2, 3, 4}));
    const auto rgb =
        QuibTexture::CreateColorTexture(2, 1, true, eng::TextureFormat::RGB24, {1, 0, 0, 0.5f});
    ASSERT_NE(rgb, nullptr);
    EXPECT_EQ(rgb->Format(), eng::TextureFormat::RGB24);
    // RGB24 stores no alpha, so the 0.5 passed in is lost and the pixels read back opaque.
    EXPECT_EQ(rgb->GetPixels32(), std::vector<eng::Color32>(2, {255, 0, 0, 255}));
}

TEST(QuibTexture, BlendingScalesTheColourAndKeepsTheBlendsAlpha) {
    const auto texture =
        QuibTexture::CreateColorTexture(2, 2, true, eng::TextureFormat::ARGB32, {1, 1, 1, 1});
    ASSERT_NE(texture, nullptr);
    QuibTexture::BlendTextureColor(*texture, {1, 0.5f, 0, 0.6f}, kit::QuibColorBlend::Multiply,
                                   0.5f);
    // White times the colour is (1, 0.5, 0), and the factor 0.5 scales that to (0.5, 0.25, 0). The
    // alpha 1 * 0.6 is left unscaled. The factor doesn't fade towards the old pixel, which would
    // have kept red at 1.
    EXPECT_EQ(texture->GetPixels32()[3], eng::ToColor32({0.5f, 0.25f, 0, 0.6f}));

    // Works on the result of the first blend, so the order of the two calls matters. The HSL
    // colour is pure red with alpha 1: 0.5 * 1, 0.25 * 0 and 0 * 0, with alpha 0.6 * 1.
    QuibTexture::BlendTextureColorHSL(*texture, {0, 1, 0.5f}, kit::QuibColorBlend::Multiply, 1);
    EXPECT_EQ(texture->GetPixels32()[0], eng::ToColor32({0.5f, 0, 0, 0.6f}))
        << "full red, opaque, times the earlier pixel";
}

}  // namespace
}  // namespace role
