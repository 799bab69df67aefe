/*
 * Holds the shader names as compile-time views, which the group definitions copy into strings and
 * the mode switch passes to the material. Groups and mode switch meet in the keywords: choosing
 * Cutout enables the alpha-test keyword, after which AlphaTestPropertyGroup reports the cutoff
 * property. The groups read keywords and not property values, so setting a property alone does not
 * make its feature count as in use. Everything is static, and no instance is needed.
 */
#pragma once
// The property and keyword names of the character shader, its property groups by feature, and
// the switch of a material between opaque, cut-out and transparent rendering.
#include <string_view>

#include "kit/role/paint/ZtPropertyGroup.h"

namespace eng {
class Material;
}

namespace role {

// SetupMaterialWithRenderingMode turns each value into a full set of blend, depth, keyword and
// queue settings. A new value without its own case there would be treated as opaque.
enum class ZtShaderRenderingMode { Opaque = 0, Cutout = 1, Transparent = 2 };
// The two non-zero values match by name the two discolour keywords, for which
// DiscolorPropertyGroup keeps separate property lists.
enum class ZtShaderDiscolorMode { None = 0, HslBlend = 1, HueReplace = 2 };

class ZtShaderUtil {
public:
    // Being constexpr, the names are ready before any dynamic initialisation, which the group
    // objects built from them rely on.
    static constexpr std::string_view PROPERTY_MAIN_TEX = "_MainTex";
    static constexpr std::string_view PROPERTY_MAIN_COLOR = "_Color";
    static constexpr std::string_view PROPERTY_COLOR_FACTOR = "_ColorFactor";
    // SetupMaterialWithRenderingMode does not write this property; it changes only the state that
    // the mode stands for.
    static constexpr std::string_view PROPERTY_RENDING_MODE = "_Mode";
    // Reported by AlphaTestPropertyGroup, whose keyword the Cutout mode enables and the other
    // modes disable.
    static constexpr std::string_view PROPERTY_CUTOFF = "_Cutoff";
    // Used as the main name of its group. GetEnabledSubNames returns the sub names alone, so this
    // one has to be read from MainName; the same holds for the other feature names that head a
    // group.
    static constexpr std::string_view PROPERTY_SPECULAR = "_Specular";
    static constexpr std::string_view PROPERTY_SPEC_COLOR = "_SpecColor";
    static constexpr std::string_view PROPERTY_SHININESS = "_Shininess";
    static constexpr std::string_view PROPERTY_REFLECTION = "_Reflection";
    static constexpr std::string_view PROPERTY_REFLECT_COLOR = "_ReflectColor";
    static constexpr std::string_view PROPERTY_REFLECT_CUBE = "_ReflectCube";
    static constexpr std::string_view PROPERTY_RIM_WRAP = "_RimWrap";
    static constexpr std::string_view PROPERTY_RIM_COLOR = "_RimColor";
    static constexpr std::string_view PROPERTY_RIM_POWER = "_RimPower";
    static constexpr std::string_view PROPERTY_WRAP_POWER = "_WrapPower";
    // Belongs to the rim-wrap group despite its general name, so it counts as in use only with
    // that keyword.
    static constexpr std::string_view PROPERTY_LIGHT_POWER = "_LightPower";
    static constexpr std::string_view PROPERTY_NORMALMAP = "_Normalmap";
    static constexpr std::string_view PROPERTY_NORMAL_BUMP_MAP = "_BumpMap";
    static constexpr std::string_view PROPERTY_TOONMAP = "_Toonmap";
    static constexpr std::string_view PROPERTY_TOONMAP_CUBE = "_ToonCube";
    static constexpr std::string_view PROPERTY_DISCOLOR = "_Discolor";
    // This and the next three are listed for the HSL blend only; the hue replacement has its own
    // set, starting at the hue colour.
    static constexpr std::string_view PROPERTY_HUE = "_Hue";
    static constexpr std::string_view PROPERTY_SATURATION = "_Saturation";
    static constexpr std::string_view PROPERTY_LIGHTNESS = "_Lightness";
    static constexpr std::string_view PROPERTY_MIXING_FACTOR = "_MixingFactor";
    static constexpr std::string_view PROPERTY_HUE_COLOR = "_HueColor";
    static constexpr std::string_view PROPERTY_SATUR_MIN = "_SaturMin";
    static constexpr std::string_view PROPERTY_SATUR_RATIO = "_SaturRatio";
    static constexpr std::string_view PROPERTY_SATUR_ADD = "_SaturAdd";
    static constexpr std::string_view PROPERTY_LIGHT_MAX = "_LightMax";
    static constexpr std::string_view PROPERTY_LIGHT_RATIO = "_LightRatio";
    static constexpr std::string_view PROPERTY_LIGHT_ADD = "_LightAdd";
    static constexpr std::string_view PROPERTY_BOTTOM_LAYER = "_BottomLayer";
    static constexpr std::string_view PROPERTY_BOTTOM_TEX = "_BottomTex";
    // The value is shorter than the constant's name suggests, so it cannot be derived from the
    // pattern of the others.
    static constexpr std::string_view PROPERTY_DECAL_LAYER = "_Decal";
    static constexpr std::string_view PROPERTY_DECAL_TEX1 = "_DecalTex1";
    // Listed together with its texture at every decal level, whether or not the matching UV2
    // keyword is enabled.
    static constexpr std::string_view PROPERTY_DECAL_TEX1_UV2 = "_DecalTex1UV2";
    static constexpr std::string_view PROPERTY_DECAL_TEX2 = "_DecalTex2";
    static constexpr std::string_view PROPERTY_DECAL_TEX2_UV2 = "_DecalTex2UV2";
    static constexpr std::string_view PROPERTY_DECAL_TEX3 = "_DecalTex3";
    static constexpr std::string_view PROPERTY_DECAL_TEX3_UV2 = "_DecalTex3UV2";
    static constexpr std::string_view PROPERTY_FOG = "_Fog";
    static constexpr std::string_view PROPERTY_FACTOR_TEX = "_PropertyFactorTex";

    // The rendering modes set this and the alpha-blend keyword together: Cutout enables this one,
    // Transparent the other, and Opaque neither.
    static constexpr std::string_view KEYWORD_ALPHA_TEST_ON = "_ALPHATEST_ON";
    static constexpr std::string_view KEYWORD_ALPHA_BLEND_ON = "_ALPHABLEND_ON";
    static constexpr std::string_view KEYWORD_SPECULAR_ON = "_SPECULAR_ON";
    static constexpr std::string_view KEYWORD_REFLECTION_ON = "_REFLECTION_ON";
    static constexpr std::string_view KEYWORD_RIM_WRAP_ON = "_RIM_WRAP_ON";
    static constexpr std::string_view KEYWORD_NORMALMAP_ON = "_NORMALMAP_ON";
    static constexpr std::string_view KEYWORD_TOONMAP_ON = "_TOONMAP_ON";
    static constexpr std::string_view KEYWORD_DISCOLOR_HSL_BLEND = "_DISCOLOR_HSL_BLEND";
    static constexpr std::string_view KEYWORD_DISCOLOR_HUE_REPLACE = "_DISCOLOR_HUE_REPLACE";
    static constexpr std::string_view KEYWORD_BOTTOM_LAYER_ON = "_BOTTOM_LAYER_ON";
    // The number is a layer count as far as the property lists go: the second keyword covers
    // layers 1 and 2, the third all three.
    static constexpr std::string_view KEYWORD_DECAL_LAYER_1 = "_DECAL_LAYER_1";
    static constexpr std::string_view KEYWORD_DECAL_LAYER_2 = "_DECAL_LAYER_2";
    static constexpr std::string_view KEYWORD_DECAL_LAYER_3 = "_DECAL_LAYER_3";
    // The UV2 keywords take no part in DecalLayerPropertyGroup, so enabling one does not change
    // which names it returns.
    static constexpr std::string_view KEYWORD_DECAL_LAYER_1_UV2_ON = "_DECAL_LAYER_1_UV2_ON";
    static constexpr std::string_view KEYWORD_DECAL_LAYER_2_UV2_ON = "_DECAL_LAYER_2_UV2_ON";
    static constexpr std::string_view KEYWORD_DECAL_LAYER_3_UV2_ON = "_DECAL_LAYER_3_UV2_ON";
    static constexpr std::string_view KEYWORD_FOG_ON = "_FOG_ON";

    // These objects are shared and const; the pointers their GetEnabledSubNames returns therefore
    // stay valid until static destruction at program exit.
    static const ZtTogglePropertyGroup AlphaTestPropertyGroup;
    static const ZtTogglePropertyGroup SpecularPropertyGroup;
    static const ZtTogglePropertyGroup ReflectionPropertyGroup;
    static const ZtTogglePropertyGroup RimWrapPropertyGroup;
    static const ZtTogglePropertyGroup NormalmapPropertyGroup;
    static const ZtTogglePropertyGroup ToonmapPropertyGroup;
    static const ZtKeywordPropertyGroup DiscolorPropertyGroup;
    static const ZtTogglePropertyGroup BottomLayerPropertyGroup;
    static const ZtKeywordPropertyGroup DecalLayerPropertyGroup;
    static const ZtTogglePropertyGroup FogPropertyGroup;

    // Blend factors, depth write, "RenderType" tag and keywords of the mode; the render queue
    // becomes `renderQueue` when it is 0 or more, else the mode's own. Unknown modes are opaque.
    static void SetupMaterialWithRenderingMode(eng::Material& material,
                                               ZtShaderRenderingMode renderingMode,
                                               int renderQueue);
};

}  // namespace role
