/*
 * Defines the feature groups from the header's names and switches a material's rendering mode. The
 * switch looks up one row of settings for the mode and writes every entry of it, so nothing from
 * the previous mode's row lingers. The groups are built during static initialisation from
 * compile-time names, so their order here does not matter, but static initialisers in other source
 * files cannot count on them being ready.
 */
#include "kit/role/paint/ZtShaderUtil.h"

#include <string>

#include "engine/gfx/Material.h"

namespace role {

namespace {

using S = ZtShaderUtil;

// The groups store std::string, and a string_view does not convert to one implicitly.
std::string Name(std::string_view name) { return std::string(name); }

// Blend factors in the engine's numbering.
constexpr int kBlendZero = 0;
constexpr int kBlendOne = 1;
constexpr int kBlendSrcAlpha = 5;
constexpr int kBlendOneMinusSrcAlpha = 10;

constexpr std::string_view kSrcBlend = "_SrcBlend";
constexpr std::string_view kDstBlend = "_DstBlend";
constexpr std::string_view kZWrite = "_ZWrite";

// One complete row per mode; a new field has to be filled in every case of SettingsOf and written
// in SetupMaterialWithRenderingMode.
struct ModeSettings {
    std::string_view renderType;
    int srcBlend, dstBlend, zWrite;
    bool alphaTest, alphaBlend;
    int defaultQueue;
};

ModeSettings SettingsOf(ZtShaderRenderingMode mode) {
    switch (mode) {
        case ZtShaderRenderingMode::Cutout:
            // One and Zero let the source replace what is already drawn; this mode differs from
            // the opaque one in its tag, alpha test and queue.
            return {"TransparentCutout", kBlendOne, kBlendZero, 1, true, false, 2450};
        case ZtShaderRenderingMode::Transparent:
            // A source alpha of 0.25 gives 0.25 of the new colour plus 0.75 of what is behind it.
            // Depth write is off, so these surfaces do not hide what is drawn after them.
            return {"Transparent", kBlendSrcAlpha, kBlendOneMinusSrcAlpha, 0, false, true, 3000};
        default:
            return {"", kBlendOne, kBlendZero, 1, false, false, -1};
    }
}

// Disabling matters as much as enabling: going from Cutout to Transparent has to switch the alpha
// test off again.
void SetKeyword(eng::Material& material, std::string_view keyword, bool on) {
    if (on) {
        material.EnableKeyword(keyword);
    } else {
        material.DisableKeyword(keyword);
    }
}

}  // namespace

const ZtTogglePropertyGroup ZtShaderUtil::AlphaTestPropertyGroup{
    "", Name(S::KEYWORD_ALPHA_TEST_ON), {Name(S::PROPERTY_CUTOFF)}};
const ZtTogglePropertyGroup ZtShaderUtil::SpecularPropertyGroup{
    Name(S::PROPERTY_SPECULAR),
    Name(S::KEYWORD_SPECULAR_ON),
    {Name(S::PROPERTY_SPEC_COLOR), Name(S::PROPERTY_SHININESS)}};
const ZtTogglePropertyGroup ZtShaderUtil::ReflectionPropertyGroup{
    Name(S::PROPERTY_REFLECTION),
    Name(S::KEYWORD_REFLECTION_ON),
    {Name(S::PROPERTY_REFLECT_COLOR), Name(S::PROPERTY_REFLECT_CUBE)}};
const ZtTogglePropertyGroup ZtShaderUtil::RimWrapPropertyGroup{
    Name(S::PROPERTY_RIM_WRAP),
    Name(S::KEYWORD_RIM_WRAP_ON),
    {Name(S::PROPERTY_RIM_COLOR), Name(S::PROPERTY_RIM_POWER), Name(S::PROPERTY_WRAP_POWER),
     Name(S::PROPERTY_LIGHT_POWER)}};
const ZtTogglePropertyGroup ZtShaderUtil::NormalmapPropertyGroup{
    Name(S::PROPERTY_NORMALMAP),
    Name(S::KEYWORD_NORMALMAP_ON),
    {Name(S::PROPERTY_NORMAL_BUMP_MAP)}};
const ZtTogglePropertyGroup ZtShaderUtil::ToonmapPropertyGroup{
    Name(S::PROPERTY_TOONMAP), Name(S::KEYWORD_TOONMAP_ON), {Name(S::PROPERTY_TOONMAP_CUBE)}};
// The two keywords have disjoint property lists. If both are enabled, the HSL list is returned
// because it comes first.
const ZtKeywordPropertyGroup ZtShaderUtil::DiscolorPropertyGroup{
    Name(S::PROPERTY_DISCOLOR),
    {{Name(S::KEYWORD_DISCOLOR_HSL_BLEND),
      {Name(S::PROPERTY_HUE), Name(S::PROPERTY_SATURATION), Name(S::PROPERTY_LIGHTNESS),
       Name(S::PROPERTY_MIXING_FACTOR)}},
     {Name(S::KEYWORD_DISCOLOR_HUE_REPLACE),
      {Name(S::PROPERTY_HUE_COLOR), Name(S::PROPERTY_SATUR_MIN), Name(S::PROPERTY_SATUR_RATIO),
       Name(S::PROPERTY_SATUR_ADD), Name(S::PROPERTY_LIGHT_MAX), Name(S::PROPERTY_LIGHT_RATIO),
       Name(S::PROPERTY_LIGHT_ADD)}}}};
const ZtTogglePropertyGroup ZtShaderUtil::BottomLayerPropertyGroup{Name(S::PROPERTY_BOTTOM_LAYER),
                                                                   Name(S::KEYWORD_BOTTOM_LAYER_ON),
                                                                   {Name(S::PROPERTY_BOTTOM_TEX)}};
// Each list contains the one before it, so a material is expected to enable just the keyword for
// its highest layer. With the first and third both enabled, only the first layer's two names would
// be returned.
const ZtKeywordPropertyGroup ZtShaderUtil::DecalLayerPropertyGroup{
    Name(S::PROPERTY_DECAL_LAYER),
    {{Name(S::KEYWORD_DECAL_LAYER_1),
      {Name(S::PROPERTY_DECAL_TEX1), Name(S::PROPERTY_DECAL_TEX1_UV2)}},
     {Name(S::KEYWORD_DECAL_LAYER_2),
      {Name(S::PROPERTY_DECAL_TEX1), Name(S::PROPERTY_DECAL_TEX1_UV2), Name(S::PROPERTY_DECAL_TEX2),
       Name(S::PROPERTY_DECAL_TEX2_UV2)}},
     {Name(S::KEYWORD_DECAL_LAYER_3),
      {Name(S::PROPERTY_DECAL_TEX1), Name(S::PROPERTY_DECAL_TEX1_UV2), Name(S::PROPERTY_DECAL_TEX2),
       Name(S::PROPERTY_DECAL_TEX2_UV2), Name(S::PROPERTY_DECAL_TEX3),
       Name(S::PROPERTY_DECAL_TEX3_UV2)}}}};
// Has no sub names, so GetEnabledSubNames gives null even while fog is on; the keyword itself has
// to be tested to tell.
const ZtTogglePropertyGroup ZtShaderUtil::FogPropertyGroup{
    Name(S::PROPERTY_FOG), Name(S::KEYWORD_FOG_ON), {}};

void ZtShaderUtil::SetupMaterialWithRenderingMode(eng::Material& material,
                                                  ZtShaderRenderingMode renderingMode,
                                                  int renderQueue) {
    const ModeSettings settings = SettingsOf(renderingMode);
    material.SetOverrideTag("RenderType", settings.renderType);
    material.SetInt(kSrcBlend, settings.srcBlend);
    material.SetInt(kDstBlend, settings.dstBlend);
    material.SetInt(kZWrite, settings.zWrite);
    SetKeyword(material, KEYWORD_ALPHA_TEST_ON, settings.alphaTest);
    SetKeyword(material, KEYWORD_ALPHA_BLEND_ON, settings.alphaBlend);
    // Zero counts as a given queue. For Transparent, -1 leads to 3000, while 0 and 2500 are used
    // as they are.
    material.SetRenderQueue(renderQueue >= 0 ? renderQueue : settings.defaultQueue);
}

}  // namespace role
