#pragma once
// The picture the "Character" shader draws in place of a material's "_MainTex":
// - make-up: "_LayerTex1", "_LayerTex2" and "_LayerTex3" lie over the main texture in that order,
//   each by its alpha, on the same texture coordinates (a layer of another size is stretched over
//   the face as a shader would sample it); a layer with no texture adds nothing;
// - hair tint: when "_Hue" has an alpha above 0, every texel takes its hue, and its saturation s
//   and value v become max("_SaturMin", "_SaturRatio" * s + "_SaturAdd") and
//   min("_LightMax", "_LightRatio" * v + "_LightAdd"), each kept within 0..1; a float left unset
//   leaves its part as the texture has it. A "_Hue" of alpha 0 leaves the hair as it is.
// The picture is as large as the largest of the textures. It is made again only when a texture's
// pixels or a property changed since the last draw, so materials that are drawn unchanged cost a
// lookup. Main thread only, as all drawing is.
#include <memory>

namespace eng {

class Material;
class Texture2D;

class CharacterShader {
public:
    // Null when there is nothing to lay over the main texture (no layer set, no tint) or the main
    // texture is not a picture: the material then draws as a plain one.
    static std::shared_ptr<Texture2D> Picture(const Material& material);
};

}  // namespace eng
