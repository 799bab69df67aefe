/*
 * Builds textures filled with one colour and recolours existing ones by reading all pixels,
 * blending them on the CPU and writing them back. The two creators check the format before they
 * allocate anything, and the HSL variant only converts its colour and hands over to the RGB one.
 */
#include "kit/role/paint/QuibTexture.h"

#include <string>

#include "engine/Console.h"
#include "kit/base/QuibColorConvert.h"
#include "kit/records/QuibData.h"

namespace role {

namespace {

void LogUnsupported(const char* operation, eng::TextureFormat format) {
    eng::Console::LogError(std::string("QuibTexture->") + operation + ": texture format [" +
                           eng::TextureFormatName(format) + "] NOT supported.");
}

// Counted from the finished texture, not from the requested width and height, because the engine
// may limit the sides and the fill array has to match the real size.
int PixelCount(const eng::Texture2D& texture) { return texture.Width() * texture.Height(); }

}  // namespace

std::shared_ptr<eng::Texture2D> QuibTexture::CreateColor32Texture(int width, int height,
                                                                  bool applied,
                                                                  eng::TextureFormat format,
                                                                  eng::Color32 color32) {
    if (format != eng::TextureFormat::ARGB32) {
        LogUnsupported("CreateColor32Texture", format);
        return nullptr;
    }
    auto texture = std::make_shared<eng::Texture2D>(width, height, format);
    (void)texture->SetPixels32(kit::QuibData::CreateArray(PixelCount(*texture), color32));
    // Without this the pixels are only set, and applying them is left to the caller.
    if (applied) texture->Apply();
    return texture;
}

std::shared_ptr<eng::Texture2D> QuibTexture::CreateColorTexture(int width, int height, bool applied,
                                                                eng::TextureFormat format,
                                                                eng::Color color) {
    // Wider than the Color32 variant, which takes ARGB32 alone, because this one writes through
    // SetPixels with float colours.
    if (format != eng::TextureFormat::Alpha8 && format != eng::TextureFormat::RGB24 &&
        format != eng::TextureFormat::ARGB32) {
        LogUnsupported("CreateColorTexture", format);
        return nullptr;
    }
    auto texture = std::make_shared<eng::Texture2D>(width, height, format);
    (void)texture->SetPixels(kit::QuibData::CreateArray(PixelCount(*texture), color));
    if (applied) texture->Apply();
    return texture;
}

// The texture's pixel is the first argument of the blend and the given colour the second, which
// matters for blends that are not symmetric.
void QuibTexture::BlendTextureColor(eng::Texture2D& texture, eng::Color color,
                                    const kit::QuibColorBlend::BlendAlgorithm& blendFunc,
                                    float mixingFactor) {
    std::vector<eng::Color> pixels = texture.GetPixels();
    if (pixels.empty()) return;  // unreadable: the engine has said so
    for (eng::Color& pixel : pixels) {
        const eng::Color blended = blendFunc(pixel, color);
        // The factor scales the result and does not mix it with the old pixel: a blended red of
        // 0.8 at factor 0.5 becomes 0.4, and factor 0 gives black with the blend's alpha.
        pixel = {blended.r * mixingFactor, blended.g * mixingFactor, blended.b * mixingFactor,
                 blended.a};
    }
    (void)texture.SetPixels(pixels);
}

void QuibTexture::BlendTextureColorHSL(eng::Texture2D& texture, eng::Vector3 hsl,
                                       const kit::QuibColorBlend::BlendAlgorithm& blendFunc,
                                       float mixingFactor) {
    BlendTextureColor(texture, kit::QuibColorConvert::Hsl2Rgb(hsl), blendFunc, mixingFactor);
}

}  // namespace role
