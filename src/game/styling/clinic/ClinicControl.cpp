/*
 * Builds the visit's tools at start and plays the patient's reactions to signals. LoadItems fills
 * _itemEntitys, InitWounds then collects the wound views from the scene contents held there, and
 * OnDestroyed cleans up in the reverse order. During play, a treatment signal replaces the running
 * reaction routine, which switches tool dragging off and on through ItemDragSignal. Once the win
 * signal has come, treatment and reset signals are ignored.
 */
#include "game/styling/clinic/ClinicControl.h"

#include <algorithm>

#include "engine/Console.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "game/core/common/GameCenterData.h"
#include "game/styling/clinic/IDragItemAnim.h"
#include "kit/base/QuibAnimationExtensions.h"
#include "kit/base/QuibRandomIdGenerator.h"
#include "kit/resources/QuibLoad.h"
#include "kit/role/QuibRoleBody.h"

namespace game::clinic {

namespace {

constexpr const char* kMediccareKey = "key_mediccare";
constexpr const char* kTargetChild = "target";
constexpr float kStethoscopeWait = 1.0f;
constexpr float kHeadFadePerSecond = 0.5f;
constexpr float kHeadFadeEffectAlpha = 0.25f;

}  // namespace

void ClinicControl::OnStarted() {
    GameView::OnStarted();
    LoadItems();
    InitWounds();
}

void ClinicControl::OnDestroyed() {
    // Wounds go first, because they live inside the scene contents that UnloadItems destroys.
    CleanWounds();
    UnloadItems();
    GameView::OnDestroyed();
}

void ClinicControl::AddListeners() {
    GameView::AddListeners();
    PlayItemAnimSignal->AddListener(this, &ClinicControl::OnPlayItemAnim);
    PlayWinAnimSignal->AddListener(this, &ClinicControl::OnPlayWinAnim);
    ResetAnimSignal->AddListener(this, &ClinicControl::OnResetAnim);
    // Injected as optional, unlike the three above, so it may be null.
    if (ProgressCompletedSignal)
        ProgressCompletedSignal->AddListener(this, &ClinicControl::OnProgressCompleted);
}

void ClinicControl::RemoveListeners() {
    PlayItemAnimSignal->RemoveListener(this, &ClinicControl::OnPlayItemAnim);
    PlayWinAnimSignal->RemoveListener(this, &ClinicControl::OnPlayWinAnim);
    ResetAnimSignal->RemoveListener(this, &ClinicControl::OnResetAnim);
    if (ProgressCompletedSignal)
        ProgressCompletedSignal->RemoveListener(this, &ClinicControl::OnProgressCompleted);
    GameView::RemoveListeners();
}

std::vector<ClinicItemData> ClinicControl::GetRandomItemDatas(int count) const {
    std::vector<ClinicItemData> chosen;
    if (!ConfigData) return chosen;
    const std::vector<ClinicItemData>& pool = ConfigData->ItemDatas;
    const int size = static_cast<int>(pool.size());
    // A pool smaller than the request is used whole; a count of zero or below gives no treatments.
    count = std::min(count, size);
    if (count <= 0) return chosen;
    kit::QuibRandomIdGenerator generator(size, ClinicData::RandomOf(clinicData_.get()));
    std::vector<int> indexes;
    for (int i = 0; i < count; ++i) indexes.push_back(generator.RandomId());
    // Sorting restores the pool's order: draws of 5, 1 and 3 are offered as 1, 3 and 5.
    std::sort(indexes.begin(), indexes.end());
    for (const int index : indexes) chosen.push_back(pool[static_cast<size_t>(index)]);
    return chosen;
}

void ClinicControl::LoadItems() {
    for (const ClinicItemData& itemData : GetRandomItemDatas(_randomItemCount)) LoadItem(itemData);
}

const ClinicControl::ItemEntity* ClinicControl::FindEntity(ClinicItemId id) const {
    const auto found = std::find_if(_itemEntitys.begin(), _itemEntitys.end(),
                                    [id](const auto& entry) { return entry.first == id; });
    return found == _itemEntitys.end() ? nullptr : &found->second;
}

void ClinicControl::LoadItem(const ClinicItemData& itemData) {
    // A treatment that is already loaded keeps its first tool.
    if (FindEntity(itemData.ItemId) || !ToolUnit) return;
    ItemEntity entity;
    entity.Item = kit::QuibLoad::Instantiate<ClinicItemView>(
        itemData.ItemAssetPath, ToolUnit->ItemPanel(), kit::QuibLoad::TransStayOption::Local);
    if (!entity.Item) {
        eng::Console::LogWarning([&] {
            return "ClinicControl->LoadItem: no tool template [" + itemData.ItemAssetPath +
                   "], the treatment is skipped";
        });
        return;
    }
    // Runs before the target check because it may set another drag transform on the tool.
    LoadItemContent(entity, itemData);
    // The point that touches the spots; a tool without it could never treat one.
    eng::SceneObject* dragTarget =
        entity.Item->m_DragTrans ? entity.Item->m_DragTrans.Get() : entity.Item->Owner();
    if (!dragTarget->GetTransform().Find(kTargetChild)) {
        eng::Console::LogWarning([&] {
            return "ClinicControl->LoadItem: the tool [" + itemData.ItemAssetPath +
                   "] has no \"target\" child, the treatment is skipped";
        });
        // Only the button and its UI content exist so far. The head layer and scene content are
        // loaded after this check, so a rejected tool leaves nothing on the patient.
        eng::SceneObject::Destroy(entity.Item->Owner());
        if (entity.UIContent) eng::SceneObject::Destroy(entity.UIContent.Get());
        return;
    }
    LoadItemHeadMaterial(entity, itemData);
    LoadItemSceneContent(entity, itemData);
    // Reached only by tools that passed both checks, so an entry starts out with a button and a
    // target.
    _itemEntitys.emplace_back(itemData.ItemId, std::move(entity));
}

void ClinicControl::LoadItemContent(ItemEntity& itemEntity, const ClinicItemData& itemData) {
    if (itemData.ContentAssetPath.empty() || !ToolUnit) return;
    eng::SceneObject* content = kit::QuibLoad::Instantiate(
        itemData.ContentAssetPath, ToolUnit->ContentPanel(), kit::QuibLoad::TransStayOption::Local);
    // UIContent then stays null, and the tool goes on with the drag transform it already had.
    if (!content) return;
    if (auto* anim = content->GetComponentInChildren<IDragItemAnim>(true)) {
        anim->Init();
        itemEntity.Item->SetDragTrans(anim->DragTrans());
    }
    itemEntity.UIContent = content;
}

void ClinicControl::LoadItemHeadMaterial(ItemEntity& itemEntity, const ClinicItemData& itemData) {
    if (itemData.HeadMaterialAssetPath.empty()) return;
    std::shared_ptr<eng::Material> material =
        eng::Resources::Load<eng::Material>(itemData.HeadMaterialAssetPath);
    role::QuibRoleEntity* patient = RoleUnit ? RoleUnit->Role.Get() : nullptr;
    role::QuibRoleBody* body = patient ? patient->Body() : nullptr;
    eng::SkinnedMeshRenderer* head =
        body ? body->GetRenderer(role::QuibRoleRendererID::Head) : nullptr;
    if (!material || !head) return;
    // The renderer's own list is read once. Each treatment appends its layer to this copy, so the
    // head's first materials keep their places and the layers follow in loading order.
    if (!_headMaterials) _headMaterials = head->GetMaterials();
    // The fade changes this clone's colour, not the loaded asset's.
    itemEntity.HeadMaterial = material->Clone();
    _headMaterials->push_back(itemEntity.HeadMaterial);
    head->SetMaterials(*_headMaterials);
}

void ClinicControl::LoadItemSceneContent(ItemEntity& itemEntity, const ClinicItemData& itemData) {
    const std::string& path = itemData.SceneContentAssetPath;
    // Treatments may share a path: the first to load it holds the object and later ones keep a
    // null SceneContent, so its wounds are collected once.
    if (path.empty() || _loadedSceneContentAssetPaths.contains(path)) return;
    eng::SceneObject* parent = RoleUnit ? RoleUnit->Owner() : Owner();
    itemEntity.SceneContent =
        kit::QuibLoad::Instantiate(path, parent, kit::QuibLoad::TransStayOption::Non);
    _loadedSceneContentAssetPaths.insert(path);
}

void ClinicControl::UnloadItems() {
    if (_itemEntitys.empty()) return;
    for (auto& [id, entity] : _itemEntitys) {
        if (entity.UIContent) eng::SceneObject::Destroy(entity.UIContent.Get());
        if (entity.SceneContent) eng::SceneObject::Destroy(entity.SceneContent.Get());
        entity.HeadMaterial.reset();
    }
    _headMaterials.reset();
    _itemEntitys.clear();
}

void ClinicControl::InitWounds() {
    _wounds.clear();
    for (const auto& [id, entity] : _itemEntitys) {
        if (!entity.SceneContent) continue;
        for (ClinicWoundPosView* wound :
             entity.SceneContent->GetComponentsInChildren<ClinicWoundPosView>(true)) {
            // Hides every wound found, also one with a repeated id that is not registered.
            wound->Owner()->SetActive(false);
            _wounds.emplace(wound->WoundId, wound);  // the first of an id wins
        }
    }
}

ClinicWoundPosView* ClinicControl::ActivateWound(ClinicWoundId woundId) {
    const auto found = _wounds.find(woundId);
    // The Ref can be null although the id is still registered, once the wound's object is gone.
    if (found == _wounds.end() || !found->second) return nullptr;
    ClinicWoundPosView* wound = found->second.Get();
    wound->Owner()->SetActive(true);
    role::QuibRoleEntity* patient = RoleUnit ? RoleUnit->Role.Get() : nullptr;
    // Set again at each activation; null when there is no patient.
    wound->RootBone = patient ? patient->Owner() : nullptr;
    return wound;
}

void ClinicControl::CleanWounds() {
    for (auto& [id, wound] : _wounds)
        if (wound) wound->Owner()->SetActive(false);
    _wounds.clear();
}

void ClinicControl::OnPlayItemAnim(const ClinicItemId& itemId) {
    if (_isWinning) return;
    // Stopping the previous routine also drops an unlock it has not yet sent.
    StopItemAnim();
    _itemAnimEnumerator = StartRoutine(PlayItemAnim(itemId));
}

void ClinicControl::StopItemAnim() {
    StopRoutine(_itemAnimEnumerator);
    // Cleared so that a later call does not stop the same routine again.
    _itemAnimEnumerator = {};
}

// Works in two phases: the switch locks the tools and starts the extras of the treatment, then the
// patient's clip is started and its length waited out before the unlock. The stethoscope waits one
// second before its clip, so a 2-second clip keeps the tools locked for 3 seconds.
eng::Routine ClinicControl::PlayItemAnim(ClinicItemId itemId) {
    switch (itemId) {
        case ClinicItemId::Stethoscope:
            ItemDragSignal->Dispatch(false);
            co_yield eng::Seconds{kStethoscopeWait};
            break;
        case ClinicItemId::Pill:
        case ClinicItemId::IceBag:
            ItemDragSignal->Dispatch(false);
            if (const ItemEntity* entity = FindEntity(itemId)) {
                // Started but not awaited: the scene content, the fade and the patient's clip run
                // side by side, and the unlock depends on the clip's length alone.
                StartRoutine(PlayItemSceneContentAnim(entity->SceneContent));
                StartRoutine(FadeHeadMaterial(entity->HeadMaterial, entity->UIContent));
            }
            break;
        case ClinicItemId::Spray:
        case ClinicItemId::Cotton:
            break;  // these keep working while held
        default:
            ItemDragSignal->Dispatch(false);
            break;
    }
    // Zero also covers a missing RoleUnit, so the fallback below unlocks the tools in that case
    // too.
    const float length = RoleUnit ? RoleUnit->PlayItemAnim(itemId) : 0;
    if (length > 0) {
        co_yield eng::Seconds{length};
        // Spray and Cotton send this as well, though they sent no lock.
        ItemDragSignal->Dispatch(true);
    } else if (IsLockingTreatment(itemId)) {
        // Without its clip nothing else would unlock the tools again. The next frame, so that the
        // touch that locked them has counted its spot.
        eng::Console::LogWarning([itemId] {
            return "ClinicControl->PlayItemAnim: no patient clip for the locking treatment [" +
                   std::to_string(static_cast<int>(itemId)) + "], the tools unlock at once";
        });
        co_yield eng::NextFrame{};
        ItemDragSignal->Dispatch(true);
    }
}

eng::Routine ClinicControl::PlayItemSceneContentAnim(eng::Ref<eng::SceneObject> sceneContent) {
    if (!sceneContent) co_return;
    eng::ClipPlayer* player = sceneContent->GetComponent<eng::ClipPlayer>();
    // Without a default clip the content is not shown, as there would be no clip end at which to
    // hide it.
    if (!player || !player->DefaultClip()) co_return;
    sceneContent->SetActive(true);
    co_yield kit::QuibAnimationExtensions::WaitForPlay(player, player->DefaultClip()->Name(), true,
                                                       {});
    // The content may be destroyed while its clip plays, so the Ref is tested again after the
    // wait.
    if (sceneContent) sceneContent->SetActive(false);
}

// Holding the material by shared pointer keeps it alive for the fade even if UnloadItems drops the
// entity's copy. A material that starts at zero alpha skips the loop, so its effect is not shown.
eng::Routine ClinicControl::FadeHeadMaterial(std::shared_ptr<eng::Material> material,
                                             eng::Ref<eng::SceneObject> uiContent) {
    if (!material) co_return;
    eng::Ref<eng::ParticleSystem> effect =
        uiContent ? uiContent->GetComponentInChildren<eng::ParticleSystem>(true) : nullptr;
    bool effectShown = false;
    eng::Color color = material->GetColorValue();
    // With frames of 0.25 seconds, alpha falls by 0.125 each time: from 1 it reaches 0.25 on the
    // sixth frame, which shows the effect, and 0 on the eighth, which ends the loop.
    while (color.a > 0) {
        color.a -= kHeadFadePerSecond * eng::Time::FrameTime();
        material->SetColorValue(color);
        if (!effectShown && color.a <= kHeadFadeEffectAlpha && effect) {
            effect->Owner()->SetActive(true);
            effectShown = true;
        }
        co_yield eng::NextFrame{};
    }
    // The last step can overshoot: 0.05 less 0.125 leaves -0.075, which is brought back to 0 here.
    color.a = 0;
    material->SetColorValue(color);
    if (effect) effect->Owner()->SetActive(false);
}

void ClinicControl::OnPlayWinAnim() {
    // A treatment routine that is already waiting is not stopped by this and still sends its
    // unlock.
    _isWinning = true;
    if (RoleUnit) RoleUnit->PlayWinAnim();
}

void ClinicControl::OnResetAnim(const bool& idle) {
    if (!_isWinning && RoleUnit) RoleUnit->ResetAnim(idle);
}

// Counts a completion reported for the clinic and ignores other styling types.
void ClinicControl::OnProgressCompleted(const GLDStylingType& type) {
    if (type == GLDStylingType::Clinic) GameCenterData::Instance().AddRoleBehavior(kMediccareKey);
}

}  // namespace game::clinic
