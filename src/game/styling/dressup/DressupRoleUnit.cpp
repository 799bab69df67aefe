/*
 * Borrows the character for the station, walks the camera and her pose through the chosen
 * category, and carries out the dress changes asked for by signal. Init takes her from her parent
 * and places her off screen, Show slides her in, and only then do category changes move the
 * camera. A camera rig is driven either by tweens or by drags and pinches, and StopCameraTween
 * switches between the two. Clean gives back the camera anchor, the animator and the character,
 * and must run before this view's object is destroyed.
 */
#include "game/styling/dressup/DressupRoleUnit.h"

#include <cmath>
#include <numbers>

#include "engine/Console.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "game/core/ShapingRoleData.h"
#include "game/core/common/GameCenterData.h"
#include "game/core/rules/GLDStatisticsUnit.h"
#include "kit/base/QuibRay.h"
#include "kit/resources/QuibLoad.h"
#include "kit/role/QuibDressItemHolder.h"
#include "kit/role/QuibDressItemModelSet.h"
#include "kit/role/QuibRoleDress.h"
#include "kit/role/QuibRoleDressItemHolder.h"
#include "kit/role/QuibRoleShadow.h"
#include "kit/tools/QBCharacterAnimation.h"
#include "kit/tools/QuibSkinnedMeshEffect.h"
#include "platform/tween/Tweener.h"
#include "platform/vcam/VirtualCamera.h"

namespace game {

namespace {

using kit::PriorityTouchType;
using Phase = gest::ContinuousGesturePhase;

constexpr float kShadowHeldHeight = 0.01f;
constexpr const char* kFashionistaKey = "key_fashionista";

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

}  // namespace

void DressupRoleUnit::OnStarted() {
    GameView::OnStarted();
    Init();
    // Set before the call below, because Show only notes the request while this is false.
    started_ = true;
    if (showOnStart_) Show();
}

void DressupRoleUnit::OnDestroyed() {
    // Covers a view destroyed without an earlier Clean. After one, Role is empty and this call
    // does nothing.
    Clean();
    GameView::OnDestroyed();
}

void DressupRoleUnit::AddListeners() {
    GameView::AddListeners();
    InitTouchs();
    if (ChangeRoleDressSignal)
        ChangeRoleDressSignal->AddListener(this, &DressupRoleUnit::OnChangeRoleDress);
    if (DressCategoryChangedSignal)
        DressCategoryChangedSignal->AddListener(this, &DressupRoleUnit::OnDressCategoryChanged);
}

void DressupRoleUnit::RemoveListeners() {
    if (ChangeRoleDressSignal)
        ChangeRoleDressSignal->RemoveListener(this, &DressupRoleUnit::OnChangeRoleDress);
    if (DressCategoryChangedSignal)
        DressCategoryChangedSignal->RemoveListener(this, &DressupRoleUnit::OnDressCategoryChanged);
    CleanTouchs();
    GameView::RemoveListeners();
}

void DressupRoleUnit::InitTouchs() {
    if (!TouchPriorityControl) return;
    // Passing this view as the owner lets CleanTouchs switch off the same two registrations.
    TouchPriorityControl->EnableTouch<gest::DragGesture>(
        PriorityTouchType::Drag, [this](const gest::DragGesture& g) { OnSceneDrag(g); }, this);
    TouchPriorityControl->EnableTouch<gest::PinchGesture>(
        PriorityTouchType::Pinch, [this](const gest::PinchGesture& g) { OnScenePinch(g); }, this);
}

void DressupRoleUnit::CleanTouchs() {
    if (!TouchPriorityControl) return;
    TouchPriorityControl->DisableTouch<gest::DragGesture>(PriorityTouchType::Drag, this);
    TouchPriorityControl->DisableTouch<gest::PinchGesture>(PriorityTouchType::Pinch, this);
}

void DressupRoleUnit::Init() {
    if (!Role) return;
    // Read before the move below, since afterwards the original parent could no longer be found
    // for Clean.
    eng::Transform* parent = Role->GetTransform().Parent();
    roleOriginalParent = parent ? parent->Owner() : nullptr;
    kit::QuibLoad::SetParent(Role->Owner(), roleParent ? roleParent.Get() : Owner(),
                             kit::QuibLoad::TransStayOption::Non);
    Role->Owner()->SetActive(true);
    if (role::QuibRoleShadow* shadow = Role->Shadow()) shadow->EnableFollowFreezeY(0);
    // Placed after the change of parent, because the world position set there becomes an offset
    // from the new parent, and Show tweens that offset to zero.
    InitRolePosition();
    InitAnimator();
}

void DressupRoleUnit::InitRolePosition() {
    eng::Camera* camera = eng::Camera::Main();
    if (!camera) return;
    const eng::Vector3 own = GetTransform().Position();
    // Half a screen width left of the screen: she waits outside until her entrance.
    const eng::Vector3 left =
        kit::QuibRay::GetWorldPosByZ(camera,
                                     {-0.5f * static_cast<float>(eng::Screen::Width()),
                                      0.5f * static_cast<float>(eng::Screen::Height()), 0},
                                     own.z);
    Role->GetTransform().SetPosition({left.x, own.y, own.z});
}

void DressupRoleUnit::InitAnimator() {
    roleAnimator = Role->Owner()->GetComponentInChildren<eng::Animator>(true);
    if (!roleAnimator) return;
    // Switched off while this view drives the animator, and switched on again in CleanAnimator.
    if (kit::QBCharacterAnimation* animation = Role->Animation()) animation->SetEnabled(false);
    // Saved before the swap, so that CleanAnimator can put it back.
    originalAnimatorController = roleAnimator->Controller();
    roleAnimator->SetController(animatorController);
    if (animatorSwitcher) animatorSwitcher->SetTargetAnimator(roleAnimator.Get());
}

void DressupRoleUnit::Show() {
    // The station may play in the frame that built the view, before it took the character.
    if (!started_) {
        showOnStart_ = true;
        return;
    }
    if (!Role) return;
    tween::Tweener& tweener = tween::Tweener::Current();
    // A second Show would otherwise run two moves on her at once.
    tweener.Cancel(*Role->Owner());
    tweener.MoveLocal(*Role->Owner(), eng::Vector3::Zero(), kEntranceTime)
        .SetEase(tween::Ease::OutQuart)
        .OnComplete([this] {
            // Opens the gate in ResetRoleToCategoryPosition. Before this the camera set-up would
            // measure the distance to a character still on her way in, and ResetRoleRotation would
            // cancel the entrance. A category chosen meanwhile is kept in currCategoryData and
            // applied by the next call.
            roleIsReady = true;
            ResetRoleToCategoryPosition();
        });
}

void DressupRoleUnit::OnDressCategoryChanged(const DressupCategoryConfigData* const& category) {
    if (!category) return;
    currCategoryData = category;
    ResetRoleToCategoryPosition();
}

void DressupRoleUnit::ResetRoleToCategoryPosition() {
    if (!roleIsReady || !currCategoryData) return;
    // Has to come before the branches below, because it saves the anchor position that the second
    // one returns to.
    InitCameraMovement();
    if (currCategoryData->UseSpecificCameraPos) {
        MoveCameraTo(currCategoryData->SpecificCameraPos);
    } else if (cameraOriginalTransInfo) {
        MoveCameraTo(cameraOriginalTransInfo->Position);
    }
    ResetRoleRotation();
}

void DressupRoleUnit::InitCameraMovement() {
    // If a part is absent the flag stays false, so a later category change tries again.
    if (cameraMovementInited_ || !cameraMovement || !CameraPoint || !Role) return;
    cameraMovementInited_ = true;
    if (auto* camera = CameraPoint->GetComponentInChildren<eng::Camera>(true)) {
        // The horizontal angle is taken as the vertical one times the aspect, so 60 degrees at an
        // aspect of 0.5 gives 30.
        cameraMovement->SetFieldOfView(
            {camera->fieldOfView * camera->Aspect(), camera->fieldOfView});
    } else if (auto* virtualCamera =
                   CameraPoint->GetComponentInChildren<vcam::VirtualCamera>(true)) {
        const float aspect = eng::Screen::Height() > 0
                                 ? static_cast<float>(eng::Screen::Width()) /
                                       static_cast<float>(eng::Screen::Height())
                                 : 1.0f;
        cameraMovement->SetFieldOfView(
            {virtualCamera->fieldOfView * aspect, virtualCamera->fieldOfView});
    }
    eng::Transform& anchor = CameraPoint->GetTransform();
    eng::Transform* parent = anchor.Parent();
    cameraOrignalParent = parent ? parent->Owner() : nullptr;
    // Taken before the anchor is hung under the rig, so CleanCameraMovement can restore the pose
    // it had.
    cameraOriginalTransInfo = kit::QuibTransformInfo(anchor, false);

    eng::Transform& rig = cameraMovement->GetTransform();
    // The rig first copies the anchor's pose, because the up axis and the direction to her below
    // are measured from it.
    rig.SetPosition(anchor.Position());
    rig.SetRotation(anchor.Rotation());
    const eng::Vector3 up = rig.Rotation() * eng::Vector3{0, 1, 0};
    eng::Vector3 toRole = Role->GetTransform().Position() - rig.Position();
    // Removes the part of the direction that runs along the camera's up axis. With up (0, 1, 0), a
    // direction of (3, -1, 3) becomes (3, 0, 3).
    toRole = toRole - up * eng::Vector3::Dot(toRole, up);
    // The angle is 0 along +z and 90 along +x, so (3, 0, 3) gives 45 degrees.
    const float yaw = std::atan2(toRole.x, toRole.z) * 180 / std::numbers::pi_v<float>;
    rig.SetEulerAngles({0, yaw, 0});  // level, towards her
    // Done after the rig has been turned and with the world pose kept, so the anchor does not
    // swing along with that turn.
    anchor.SetParent(&rig, true);
    cameraMovement->Init();

    const float distance = toRole.Magnitude();
    const float widthPx = static_cast<float>(eng::Screen::Width());
    // Avoids a division by zero; the ratios below then keep the values they had.
    if (widthPx <= 0) return;
    // World units per pixel at her distance, so a vertical drag moves the camera by about what the
    // finger covers. At distance 4 and a 60 degree horizontal angle the view is about 4.62 wide,
    // which over 1080 pixels is roughly 0.0043 per pixel.
    cameraMoveRatio =
        distance * std::tan(Radians(cameraMovement->FieldOfView().x) / 2) * 2 / widthPx;
    // A pinch change as long as the screen is wide moves the camera by twice her distance, for
    // example 8 units at distance 4.
    cameraZoomRatio = 2 * distance / widthPx;
    roleRotateRatio = 360 / widthPx;  // a drag across the screen turns her once around
}

void DressupRoleUnit::MoveCameraTo(eng::Vector3 worldPos) {
    if (!cameraMovement) return;
    // Switches the rig off so that it doesn't work against the tween, and drops a tween still
    // heading for an earlier category.
    StopCameraTween(false);
    tween::Tweener::Current()
        .Move(*cameraMovement->Owner(), worldPos, cameraTweenTime)
        .SetEase(tween::Ease::InOutQuad);
}

void DressupRoleUnit::StopCameraTween(bool on) {
    if (!cameraMovement) return;
    // Switching the rig on makes it start from where a tween left it.
    cameraMovement->SetEnabled(on);
    // The tween is cancelled in both cases: a gesture takes over from it, and MoveCameraTo
    // replaces it with a new one.
    tween::Tweener::Current().Cancel(*cameraMovement->Owner());
}

void DressupRoleUnit::ResetRoleRotation() {
    tween::Tweener& tweener = tween::Tweener::Current();
    // Cancels whatever tween runs on her object, the entrance included, which is why the caller
    // waits for roleIsReady.
    tweener.Cancel(*Role->Owner());
    tweener.RotateLocal(*Role->Owner(), eng::Vector3::Zero(), cameraTweenTime)
        .SetEase(tween::Ease::InOutQuad);
}

void DressupRoleUnit::OnSceneDrag(const gest::DragGesture& gesture) {
    const Phase phase = gesture.Phase();
    if (phase == Phase::Started) {
        // The axis is chosen once and kept for the whole drag. A start of (5, 3) turns her even if
        // the finger later moves straight up, and a tie also turns her.
        shouldRotateRole = std::abs(gesture.DeltaMove.x) >= std::abs(gesture.DeltaMove.y);
    } else if (phase == Phase::Updated) {
        if (shouldRotateRole) {
            // On a 1080 pixel wide screen a move of 90 pixels to the right gives -30 degrees.
            RotateRole(-gesture.DeltaMove.x);
        } else {
            MoveCamera(-gesture.DeltaMove.y);
        }
    }
}

void DressupRoleUnit::OnScenePinch(const gest::PinchGesture& gesture) {
    if (gesture.Phase() == Phase::Updated) ZoomCamera(gesture.Delta);
}

void DressupRoleUnit::RotateRole(float delta) {
    if (!Role) return;
    eng::Transform& transform = Role->GetTransform();
    // Multiplying on the right turns her about her own vertical axis rather than her parent's.
    transform.SetLocalRotation(transform.LocalRotation() *
                               eng::Quaternion::Euler({0, roleRotateRatio * delta, 0}));
}

void DressupRoleUnit::MoveCamera(float delta) {
    if (!cameraMovement) return;
    // Takes the camera away from a running tween and wakes the rig before it is asked to move.
    StopCameraTween(true);
    cameraMovement->MoveY(cameraMoveRatio * delta);
}

void DressupRoleUnit::ZoomCamera(float delta) {
    if (!cameraMovement) return;
    StopCameraTween(true);
    cameraMovement->MoveZ(cameraZoomRatio * delta);
}

void DressupRoleUnit::OnChangeRoleDress(role::QuibRoleDressItemHolder* const& item,
                                        const bool& add) {
    role::QuibRoleDress* dress = Role ? Role->Dress() : nullptr;
    if (!dress || !item) return;
    // The id is copied and the view held by reference because the callbacks below may run later,
    // when the item or this view is gone.
    const std::string id = item->id;
    const eng::Ref<DressupRoleUnit> self = this;
    if (add) {
        dress->AddDressItem(id, [self, id](role::QuibDressItemModelSet*) {
            if (!self) return;
            self->KeepHairChoiceInStep();
            self->TintHair(id);
        });
        PlayDressEffect(id);
        // The animation is chosen by the id of the group that the linked catalogue item belongs
        // to. An item without a link or a parent plays none.
        if (auto* catalogue = item->LinkedDressItemHolder(); catalogue && catalogue->ParentHolder())
            PlayCategoryAnim(catalogue->ParentHolder()->id);
        CommitGameCenterData(id);
    } else {
        dress->RemoveDressItem(id, [self] {
            if (self) self->KeepHairChoiceInStep();
        });
    }
    ShapingRoleData().RecoveryCurRoleSet(Role.Get());
    // Brings the camera and her facing back to the category's view, so the change is seen even
    // after she was turned away.
    ResetRoleToCategoryPosition();
    // Sent for both directions, without waiting for the callbacks handed to the dress above.
    if (RoleDressChangedSignal) RoleDressChangedSignal->Dispatch(Role.Get());
}

// Makes the stored make-up choice follow the hair she wears. With index 2 stored and hair of index
// 5 worn, 5 is stored and saved. If no worn id has a hair index, for instance after taking hair
// off, the stored choice stays as it was.
void DressupRoleUnit::KeepHairChoiceInStep() {
    role::QuibRoleDress* dress = Role ? Role->Dress() : nullptr;
    if (!dress || !gameRoleModule_) return;
    MakeupRoleData& makeup = gameRoleModule_->MakeUpData();
    const MakeupRoleItemData* stored = makeup.GetItemData(GameMakeupCategory::Hair);
    for (const std::string& id : dress->GetAllDressIds()) {
        const std::optional<int32_t> hair = MakeupRoleData::HairIndex(id);
        // Skips items that are not hair and hair that is already the stored choice, so nothing is
        // saved without a change.
        if (!hair || (stored && stored->index == *hair)) continue;
        makeup.SetItemData({GameMakeupCategory::Hair, *hair});
        // A failed save is only logged; the new choice stays in memory.
        if (!gameRoleModule_->SaveState())
            eng::Console::LogError("DressupRoleUnit->KeepHairChoiceInStep: the hair choice [" + id +
                                   "] could not be saved, it stays worn");
        return;
    }
}

void DressupRoleUnit::TintHair(const std::string& itemId) {
    if (!MakeupRoleData::HairIndex(itemId) || !gameRoleModule_) return;
    // Created on the first hair item and then kept. If creation fails, the next hair item tries
    // again.
    if (!makeupControl_) makeupControl_ = IMakeupRoleControl::Create();
    if (!makeupControl_) {
        eng::Console::LogWarning(std::string("DressupRoleUnit->TintHair: the make-up control [") +
                                 IMakeupRoleControl::kTypeName + "] is not available, [" + itemId +
                                 "] keeps its own colour");
        return;
    }
    makeupControl_->SetHairColor(Role.Get(), gameRoleModule_->MakeUpData().hairColorIndex);
}

void DressupRoleUnit::PlayDressEffect(const std::string& itemId) {
    // Role and its dress are not tested here, so the caller must have done it, as
    // OnChangeRoleDress does. An item not found among the worn ones plays no effect.
    role::QuibDressItemModelSet* worn = Role->Dress()->GetDressItem(itemId);
    const auto* renderers = worn ? worn->ItemRenderers() : nullptr;
    if (!renderers) return;
    for (const eng::Ref<eng::SkinnedMeshRenderer>& renderer : *renderers) {
        if (renderer) kit::QuibSkinnedMeshEffect::Create(*renderer);
    }
}

void DressupRoleUnit::PlayCategoryAnim(const std::string& categoryId) {
    const DressupSpecialAnimData* anim =
        ConfigData ? ConfigData->GetCategoryAnimData(categoryId) : nullptr;
    // A category without animation data is a normal case and is passed over quietly.
    if (anim) StartRoutine(PlayCatgoryAnimAsync(anim));
}

eng::Routine DressupRoleUnit::PlayCatgoryAnimAsync(const DressupSpecialAnimData* animData) {
    // Compares addresses, so picking a second item of the same category lets the running clip play
    // on, while another category's clip may start.
    if (playingAnimData == animData || !animatorSwitcher) co_return;  // no restart
    const float length = animatorSwitcher->PlaySpecialClip(*animData);
    if (length <= 0) co_return;
    // Marked only once a clip is known to play; a length of 0 or less must not block later
    // requests.
    playingAnimData = animData;
    co_yield eng::Seconds{length};
    playingAnimData = nullptr;
}

void DressupRoleUnit::CommitGameCenterData(const std::string& itemId) {
    if (!m_GLDControl) return;
    GLDStatisticsUnit& statistics = m_GLDControl->StatisticsUnit();
    // Counted before the read below, so the number passed on already includes this item.
    statistics.IncreaseDifferenceCount(GLDStatisticsDifferenceCountType::UseDress, itemId);
    GameCenterData::Instance().AddUserData(
        kFashionistaKey, statistics.GetDifferenceCount(GLDStatisticsDifferenceCountType::UseDress));
}

void DressupRoleUnit::Clean() {
    if (!Role) return;
    // The camera and the animator come first while Role is still set, since CleanAnimator reaches
    // her animation through it.
    CleanCameraMovement();
    CleanAnimator();
    // A tween left running would go on moving her under her original parent.
    tween::Tweener::Current().Cancel(*Role->Owner());
    if (role::QuibRoleShadow* shadow = Role->Shadow())
        shadow->EnableFollowFreezeY(kShadowHeldHeight);
    kit::QuibLoad::SetParent(Role->Owner(), roleOriginalParent.Get(),
                             kit::QuibLoad::TransStayOption::Non);
    Role->Owner()->SetActive(false);
    // Marks the handover as done, which makes a repeated Clean harmless.
    Role.Reset();
}

void DressupRoleUnit::CleanCameraMovement() {
    // Nothing to undo if no category view was ever applied, since the anchor then never left its
    // parent.
    if (!cameraMovementInited_ || !CameraPoint || !cameraOriginalTransInfo) return;
    eng::Transform& anchor = CameraPoint->GetTransform();
    anchor.SetParent(cameraOrignalParent ? &cameraOrignalParent->GetTransform() : nullptr, true);
    // Applied after the anchor is back under its old parent, so the saved pose has the last word
    // over the one it had on the rig.
    cameraOriginalTransInfo->ApplyToTransform(anchor);
}

void DressupRoleUnit::CleanAnimator() {
    if (!roleAnimator) return;
    // Detached before the controller is swapped back, so the switcher no longer holds an animator
    // that this view is giving up.
    if (animatorSwitcher) animatorSwitcher->SetTargetAnimator(nullptr);
    roleAnimator->SetController(originalAnimatorController);
    if (kit::QBCharacterAnimation* animation = Role->Animation()) animation->SetEnabled(true);
}

}  // namespace game
