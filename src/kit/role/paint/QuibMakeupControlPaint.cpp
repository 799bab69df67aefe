/*
 * Turns item choices and touches into calls on a QuibMakeupPaintKit. The constructor builds the
 * kit, SwitchItem gives it brush, mask, layer and pattern, and OnPaint feeds it the texture
 * coordinate under each touch until OnPaintEnd closes the stroke. Without a renderer there is no
 * kit, and the other methods then do nothing or report no hit. m_PaintValid carries a hit from
 * OnPaint to OnPaintEnd.
 */
#include "kit/role/paint/QuibMakeupControlPaint.h"

#include "engine/Resources.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture2D.h"

namespace role {

namespace {

constexpr const char* kMainTexture = "_MainTex";

// An empty path gives null, which QuibMakeupMask turns into one texel of alpha 255 and
// QuibMakeupPattern into one white pixel, so a path may be left out.
std::shared_ptr<eng::Texture2D> LoadTexture(const std::string& path) {
    return path.empty() ? nullptr : eng::Resources::Load<eng::Texture2D>(path);
}

}  // namespace

QuibMakeupControlPaint::QuibMakeupControlPaint(eng::SceneObject* target,
                                               const IQuibMakeupData& makeupData,
                                               const std::string& property, bool bakeMesh,
                                               const std::shared_ptr<eng::Texture2D>& sampleTexture,
                                               bool useUV2)
    : QuibMakeupControlExecutorBase(target, makeupData, bakeMesh), m_UseUV2(useUV2) {
    eng::SkinnedMeshRenderer* renderer = m_Renderer.Get();
    if (!renderer) return;
    // Done before the kit is built below, so that the kit starts from the sample picture.
    if (sampleTexture && renderer->SharedMaterial())
        renderer->GetMaterial()->SetTexture(property.empty() ? kMainTexture : property,
                                            sampleTexture);
    m_PaintKit = std::make_unique<QuibMakeupPaintKit>(m_MeshCollider->Owner(), property);
}

void QuibMakeupControlPaint::SwitchItem(const std::shared_ptr<QuibMakeupItemData>& oldData,
                                        const std::shared_ptr<QuibMakeupItemData>& newData) {
    if (!newData || !m_PaintKit) return;
    const std::shared_ptr<QuibMakeupCategoryData> category =
        makeupData_.GetCategoryData(newData->Category);
    const auto* paintData = category
                                ? dynamic_cast<const QuibMakeupCategoryPaintData_PaintTexture*>(
                                      category->PaintData.get())
                                : nullptr;
    const bool sameCategory = oldData && oldData->Category == newData->Category;
    const bool sameTexture = oldData && oldData->m_TexturePath == newData->m_TexturePath;
    // Brush, mask and layer come from the category, so a change of item within it keeps them and
    // later strokes land in the same layer. With no old item the categories count as different.
    if (!sameCategory && paintData) {
        m_PaintKit->CurrentBrush = std::make_shared<QuibMakeupBrush>(
            QuibMakeupMask(LoadTexture(paintData->paintBrushPath)));
        m_PaintKit->CurrentPaintMask =
            std::make_shared<QuibMakeupMask>(LoadTexture(paintData->paintMaskPath));
        m_PaintKit->SetCurrentCanvasLayer(paintData->paintLayerId);
        m_PaintKit->CurrentBrush->SetSize(paintData->BrushSize);
    }
    // The pattern depends on the texture path alone, so it survives even a change of category when
    // both items name the same texture.
    if (!sameTexture || !m_PaintKit->CurrentPattern) {
        m_PaintKit->CurrentPattern = std::make_shared<QuibMakeupPattern>(
            LoadTexture(newData->m_TexturePath), QuibMakeupPattern::FillMode::CanvasArea);
    }
    (void)eng::Resources::UnloadUnusedAssets();
}

void QuibMakeupControlPaint::PaintDirectly() {
    if (!m_PaintKit) return;
    if (m_PaintKit->CurrentBrush) m_PaintKit->CurrentBrush->SetSize(2048);
    m_PaintKit->Paint({0, 0});
    m_PaintKit->PaintEnd();
}

bool QuibMakeupControlPaint::OnPaint(eng::Vector2 screenPos) {
    const std::optional<eng::RaycastHit> hit = CastTouch(screenPos);
    if (!hit || !m_PaintKit) return false;
    m_PaintKit->Paint(m_UseUV2 ? hit->textureCoord2 : hit->textureCoord);
    m_PaintValid = true;
    return true;
}

// Reads the flag before lowering it, so a second call without a new hit returns false.
bool QuibMakeupControlPaint::OnPaintEnd() {
    if (m_PaintKit) m_PaintKit->PaintEnd();
    const bool hit = m_PaintValid;
    m_PaintValid = false;
    return hit;
}

}  // namespace role
