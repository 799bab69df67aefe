/*
 * Installs a per-pixel rule in the inherited paint kit that tints the pattern before painting it.
 */
#include "kit/role/paint/QuibMakeupControlPaintBlendColor.h"

namespace role {

QuibMakeupControlPaintBlendColor::QuibMakeupControlPaintBlendColor(
    eng::SceneObject* target, const IQuibMakeupData& makeupData, const std::string& property,
    bool bakeMesh, const std::shared_ptr<eng::Texture2D>& sampleTexture, bool useUV2)
    : QuibMakeupControlPaint(target, makeupData, property, bakeMesh, sampleTexture, useUV2) {
    if (!m_PaintKit) return;
    // The rule reads m_BlendColor through this at every call, so SetBlendColor works on the next
    // paint without installing the rule again.
    m_PaintKit->SetPaintPixelFunc([this](eng::Color32 color, std::uint8_t maskAlpha,
                                         std::uint8_t brushAlpha, eng::Color32 mixColor,
                                         eng::Color32 patternColor) {
        return m_PaintKit->PaintPixelBlendColor(color, maskAlpha, brushAlpha, mixColor,
                                                patternColor, m_BlendColor);
    });
    // Runs after the base constructor, which may have baked a mesh when bakeMesh is set.
    UseSharedMesh();
}

}  // namespace role
