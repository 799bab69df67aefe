/*
 * Routes make-up input to executors that change the character's renderers. Init builds the
 * executors from MakeupData, keyed by paint layer; SetCategoryData then picks the current one and
 * SetItemData hands it the item, so a category has to be chosen before its item. The paint,
 * paint-end and clear signals act on the current executor and do nothing while there is none.
 * Clear undoes the executors before dropping them.
 */
#include "kit/role/paint/QuibMakeupControl.h"

#include "engine/Console.h"
#include "kit/role/QuibRoleBody.h"
#include "kit/role/paint/QuibMakeupControlChange.h"
#include "kit/role/paint/QuibMakeupControlPaintBlendColor.h"

namespace role {

namespace {

// Where a paint layer lands: the renderer to hit, whether its collider gets a baked mesh, and
// whether painting uses the second UV set.
struct LayerTarget {
    QuibRoleRendererID renderer;
    bool bakeMesh;
    bool useUV2;
};

// Layers without a case of their own fall to the head with the first UV set; Head_Layer2 differs
// from them only in using the second.
LayerTarget TargetOf(QuibMakeupPaintLayer layer) {
    switch (layer) {
        case QuibMakeupPaintLayer::Head_Layer2:
            return {QuibRoleRendererID::Head, true, true};
        case QuibMakeupPaintLayer::EyeLash:
            return {QuibRoleRendererID::Eyelash, false, false};
        case QuibMakeupPaintLayer::EyeBrow:
            return {QuibRoleRendererID::EyeBrow, true, false};
        case QuibMakeupPaintLayer::Eye:
            return {QuibRoleRendererID::EyeBall, true, false};
        default:
            return {QuibRoleRendererID::Head, true, false};
    }
}

}  // namespace

void QuibMakeupControl::Init(QuibRoleBody* roleBody) {
    // The current executor is chosen again by SetCategoryData, even when this call returns early.
    m_CurrControlExecutor = nullptr;
    if (!MakeupData) {
        eng::Console::LogError("[" + Owner()->Name() +
                               "<QuibMakeupControl>]->Init: make-up data NOT bound!");
        return;
    }
    if (!roleBody) return;
    for (const auto& category : MakeupData->GetCategoryList()) {
        // Layers that already have an executor are skipped, including those left from an earlier
        // Init; call Clear first to rebuild them for another body.
        if (!category || m_ControlExecutorDic.contains(category->PaintLayer)) continue;
        // A null result is not stored, so a later category of the same layer gets its own try.
        if (auto executor = CreateExecutor(*category, *roleBody))
            m_ControlExecutorDic.emplace(category->PaintLayer, std::move(executor));
    }
}

// Returns null when the body lacks the target renderer or the category has no paint data.
// MakeupData is passed on by reference, so the object must outlive the executors.
std::unique_ptr<QuibMakeupControlExecutorBase> QuibMakeupControl::CreateExecutor(
    const QuibMakeupCategoryData& categoryData, QuibRoleBody& roleBody) {
    const std::string property = MakeupData->GetMaterialProperty(categoryData.PaintLayer);
    const LayerTarget target = TargetOf(categoryData.PaintLayer);
    eng::SkinnedMeshRenderer* renderer = roleBody.GetRenderer(target.renderer);
    if (!renderer || !categoryData.PaintData) return nullptr;
    // The executor receives the renderer's own object and looks the renderer up again from there.
    eng::SceneObject* object = renderer->Owner();
    if (categoryData.PaintData->paintType == QuibMakeupPaintType::ChangeTexture)
        return std::make_unique<QuibMakeupControlChange>(object, *MakeupData, property,
                                                         target.bakeMesh);
    // Yields null if the paint data is not of the painting class; the plain paint executor is then
    // used.
    const auto* paintData =
        dynamic_cast<const QuibMakeupCategoryPaintData_PaintTexture*>(categoryData.PaintData.get());
    std::unique_ptr<QuibMakeupControlPaint> executor;
    if (paintData && paintData->paintBlendColor)
        executor = std::make_unique<QuibMakeupControlPaintBlendColor>(
            object, *MakeupData, property, target.bakeMesh, nullptr, target.useUV2);
    else
        executor = std::make_unique<QuibMakeupControlPaint>(
            object, *MakeupData, property, target.bakeMesh, nullptr, target.useUV2);
    // The mix mode follows the bake flag: eyelashes, the one target that is not baked, compose
    // without the origin pixels, the others with them.
    if (QuibMakeupPaintKit* kit = executor->PaintKit())
        kit->SetMixMode(target.bakeMesh ? QBPaintMode::MixOrigin : QBPaintMode::NonMixOrigin);
    return executor;
}

QuibMakeupControlExecutorBase* QuibMakeupControl::GetExecutor(QuibMakeupPaintLayer layer) const {
    const auto found = m_ControlExecutorDic.find(layer);
    return found == m_ControlExecutorDic.end() ? nullptr : found->second.get();
}

// Changing category drops the chosen item, so paint reports nothing through OnPaintCallback until
// SetItemData is called with an item.
void QuibMakeupControl::SetCategoryData(std::shared_ptr<QuibMakeupCategoryData> categoryData) {
    m_CurrCategoryData = std::move(categoryData);
    m_CurrItemData.reset();
    // A borrowed pointer into the map; it is null when the layer has no executor, which turns
    // paint and clear signals into no-ops.
    m_CurrControlExecutor =
        m_CurrCategoryData ? GetExecutor(m_CurrCategoryData->PaintLayer) : nullptr;
    const auto* paintData = m_CurrCategoryData
                                ? dynamic_cast<const QuibMakeupCategoryPaintData_PaintTexture*>(
                                      m_CurrCategoryData->PaintData.get())
                                : nullptr;
    // Categories that share a paint layer share its executor and kit, so the canvas layer must be
    // selected anew at each switch or strokes would land in the previous category's layer.
    if (paintData && m_CurrControlExecutor && m_CurrControlExecutor->PaintKit())
        m_CurrControlExecutor->PaintKit()->SetCurrentCanvasLayer(paintData->paintLayerId);
}

void QuibMakeupControl::SetItemData(std::shared_ptr<QuibMakeupItemData> itemData) {
    if (itemData == m_CurrItemData) return;
    m_CurrItemData = std::move(itemData);
    // The executor remembers its item across category changes; choosing that same item again needs
    // no second switch.
    if (m_CurrControlExecutor && m_CurrControlExecutor->ItemData() != m_CurrItemData)
        m_CurrControlExecutor->OnCategoryItemChanged(m_CurrItemData);
}

void QuibMakeupControl::Clear() {
    for (auto& [layer, executor] : m_ControlExecutorDic) executor->Clear();
    m_ControlExecutorDic.clear();
    // The executors were destroyed with the map entries, so the old pointer would dangle.
    m_CurrControlExecutor = nullptr;
}

void QuibMakeupControl::AddListeners() {
    GameView::AddListeners();
    makeupPaintSignal->AddListener(this, &QuibMakeupControl::OnPaint);
    makeupPaintEndSignal->AddListener(this, &QuibMakeupControl::OnPaintEnd);
    makeupClearSignal->AddListener(this, &QuibMakeupControl::OnClear);
}

void QuibMakeupControl::RemoveListeners() {
    makeupPaintSignal->RemoveListener(this, &QuibMakeupControl::OnPaint);
    makeupPaintEndSignal->RemoveListener(this, &QuibMakeupControl::OnPaintEnd);
    makeupClearSignal->RemoveListener(this, &QuibMakeupControl::OnClear);
    GameView::RemoveListeners();
}

// The signals' category is not used: the chosen category decides.
void QuibMakeupControl::OnPaint(eng::Vector2 screenPos, QuibMakeupCategory /*category*/) {
    // A stroke step that misses ends here, with no effect and no callback.
    if (!m_CurrControlExecutor || !m_CurrControlExecutor->OnPaint(screenPos)) return;
    PlayPaintEffect();
    if (OnPaintCallback && m_CurrItemData)
        OnPaintCallback(std::string(kit::EnumMemberName(m_CurrItemData->Category)) + "_" +
                        std::to_string(m_CurrItemData->m_Index));
}

void QuibMakeupControl::OnPaintEnd(QuibMakeupCategory /*category*/) {
    // The end effect plays only if the executor reports that the stroke counted, as the change
    // executor does after at least one hit.
    if (m_CurrControlExecutor && m_CurrControlExecutor->OnPaintEnd()) PlayPaintEndEffect();
}

// Here the signal's category matters: it must agree in kind with the current executor for anything
// to be reset. Eyebrow with a change executor restores the texture, Lipstick with a paint executor
// clears the current canvas layer, and a mismatch resets nothing.
void QuibMakeupControl::OnClear(QuibMakeupCategory category) {
    if (!m_CurrControlExecutor) return;
    // Eyebrow and eye colour swap textures; the other categories paint.
    const bool changeCategory =
        category == QuibMakeupCategory::Eyebrow || category == QuibMakeupCategory::Eyecolor;
    auto* change = dynamic_cast<QuibMakeupControlChange*>(m_CurrControlExecutor);
    if (changeCategory && change)
        change->ResetTexture();
    else if (!changeCategory && !change)
        m_CurrControlExecutor->ClearPatting();
    // Runs after a mismatch too; only a missing executor skips it.
    PlayFaceEffect();
}

}  // namespace role
