/*
 * Applies an item by replacing one texture property of the renderer's material. The constructor
 * records the original texture before any change, OnPaint swaps in a copy of the item's texture on
 * a hit, and OnPaintEnd reports whether the stroke hit at all.
 */
#include "kit/role/paint/QuibMakeupControlChange.h"

#include "engine/Resources.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture2D.h"

namespace role {

QuibMakeupControlChange::QuibMakeupControlChange(eng::SceneObject* target,
                                                 const IQuibMakeupData& makeupData,
                                                 const std::string& property, bool bakeMesh)
    : QuibMakeupControlExecutorBase(target, makeupData, bakeMesh),
      m_MaterialProperty(property.empty() ? "_MainTex" : property) {
    eng::SkinnedMeshRenderer* renderer = m_Renderer.Get();
    // Without a renderer or material m_Material stays null, and SetTexture then does nothing.
    if (!renderer || !renderer->SharedMaterial()) return;
    m_Material = renderer->GetMaterial();
    m_OriginTexture = m_Material->GetTexture(m_MaterialProperty);
}

void QuibMakeupControlChange::PaintDirectly() {
    // Dropped first, so that no item, an empty path or an unreadable texture ends with a null
    // texture on the material rather than the previous item's copy.
    m_Texture.reset();
    const auto source = m_ItemData && !m_ItemData->m_TexturePath.empty()
                            ? eng::Resources::Load<eng::Texture2D>(m_ItemData->m_TexturePath)
                            : nullptr;
    // The material gets its own copy, so the item's asset can be unloaded.
    if (source && source->IsReadable()) {
        m_Texture =
            std::make_shared<eng::Texture2D>(source->Width(), source->Height(), source->Format());
        (void)m_Texture->SetPixels32(source->GetPixels32());
        m_Texture->Apply();
    }
    SetTexture(m_Texture);
}

bool QuibMakeupControlChange::OnPaint(eng::Vector2 screenPos) {
    if (!CastTouch(screenPos)) return false;
    // Each hit loads and copies again, so a long stroke repeats this work at every step.
    PaintDirectly();
    m_PaintValid = true;
    return true;
}

bool QuibMakeupControlChange::OnPaintEnd() {
    // Read before clearing, so a hit is reported once and the next stroke starts as a miss.
    const bool hit = m_PaintValid;
    m_PaintValid = false;
    return hit;
}

void QuibMakeupControlChange::ResetTexture() { SetTexture(m_OriginTexture); }

void QuibMakeupControlChange::SetTexture(std::shared_ptr<eng::Asset> texture) {
    if (m_Material) m_Material->SetTexture(m_MaterialProperty, std::move(texture));
}

}  // namespace role
