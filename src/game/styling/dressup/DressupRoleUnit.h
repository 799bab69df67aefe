#pragma once
// The stage half of the dress-up: borrows the player's character for the visit, idles and poses
// her with the dress-up's controller, turns her on a sideways drag, pans the camera on an upright
// drag and zooms on a pinch, carries out the dress changes (sparkle, special clip, the
// "key_fashionista" count) and hands her back as it found her.
#include <memory>
#include <optional>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeController.h"
#include "game/core/GameRoleModule.h"
#include "game/core/IMakeupRoleControl.h"
#include "game/core/common/AnimatorIdlePoseSwitcher.h"
#include "game/core/common/ObjectViewportMovement.h"
#include "game/core/rules/GLDControl.h"
#include "game/styling/dressup/DressupConfigData.h"
#include "game/styling/dressup/DressupSignals.h"
#include "kit/role/QuibRoleEntity.h"
#include "kit/touch/TouchPriorityControl.h"
#include "kit/ui/QuibTransformInfo.h"
#include "platform/gesture/GestureRecords.h"
#include "presentation/views/GameView.h"

namespace game {

class DressupRoleUnit : public presentation::GameView {
public:
    static constexpr float kEntranceTime = 0.5f;

    eng::Ref<eng::SceneObject> roleParent;
    eng::Ref<role::QuibRoleEntity> Role;
    eng::Ref<eng::SceneObject> roleOriginalParent;
    bool roleIsReady = false;

    // Puts the character back under her former parent, hidden. Done before this view's object is
    // destroyed: a character still under it would be marked to go with it. Once only.
    void Clean();
    std::shared_ptr<DressupChangeRoleDressSignal> ChangeRoleDressSignal;
    std::shared_ptr<DressupRoleDressChangedSignal> RoleDressChangedSignal;
    eng::Ref<GLDControl> m_GLDControl;
    std::shared_ptr<GameRoleModule> gameRoleModule_;
    std::shared_ptr<IMakeupRoleControl> makeupControl_;  // made for the first hair
    std::shared_ptr<DressupConfigData> ConfigData;
    eng::Ref<AnimatorIdlePoseSwitcher> animatorSwitcher;
    std::shared_ptr<eng::RuntimeController> animatorController;
    eng::Ref<eng::Animator> roleAnimator;
    std::shared_ptr<eng::RuntimeController> originalAnimatorController;
    const DressupSpecialAnimData* playingAnimData = nullptr;  // owned by ConfigData
    std::shared_ptr<DressupDressCategoryChangedSignal> DressCategoryChangedSignal;
    const DressupCategoryConfigData* currCategoryData = nullptr;  // owned by ConfigData
    eng::Ref<kit::TouchPriorityControl> TouchPriorityControl;
    bool shouldRotateRole = false;
    eng::Ref<ObjectViewportMovement> cameraMovement;
    float cameraTweenTime = 0.8f;
    eng::Ref<eng::SceneObject> CameraPoint;
    eng::Ref<eng::SceneObject> cameraOrignalParent;
    std::optional<kit::QuibTransformInfo> cameraOriginalTransInfo;
    float cameraMoveRatio = 0.025f;
    float cameraZoomRatio = 0.08f;
    float roleRotateRatio = 0.5f;

    template <class V>
    void Fields(V& v) {
        v("roleParent", roleParent);
        v("animatorSwitcher", animatorSwitcher);
        v("animatorController", animatorController);
        v("cameraMovement", cameraMovement);
        v("cameraTweenTime", cameraTweenTime);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(ChangeRoleDressSignal);
        in(RoleDressChangedSignal);
        in(m_GLDControl);
        in(gameRoleModule_);
        in(ConfigData);
        in(DressCategoryChangedSignal);
        in.Optional(TouchPriorityControl);
    }

    void OnStarted() override;
    void OnDestroyed() override;
    // The character's entrance from the left.
    void Show();

    void OnChangeRoleDress(role::QuibRoleDressItemHolder* const& item, const bool& add);
    void OnDressCategoryChanged(const DressupCategoryConfigData* const& category);
    void OnSceneDrag(const gest::DragGesture& gesture);
    void OnScenePinch(const gest::PinchGesture& gesture);

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void Init();
    void InitRolePosition();
    void InitAnimator();
    void InitTouchs();
    void CleanTouchs();
    void ResetRoleToCategoryPosition();
    // The role record's hair choice follows the hair she wears now, so that the next start, which
    // puts the record's hair on, keeps what was chosen here; saved when it changed.
    void KeepHairChoiceInStep();
    // A hair put on here has a fresh material: it takes the role record's hair colour, as it
    // does wherever she is dressed from the record (the start, the hair station, a replay).
    void TintHair(const std::string& itemId);
    void InitCameraMovement();
    void MoveCameraTo(eng::Vector3 worldPos);
    void StopCameraTween(bool on);
    void ResetRoleRotation();
    void RotateRole(float delta);
    void MoveCamera(float delta);
    void ZoomCamera(float delta);
    void PlayDressEffect(const std::string& itemId);
    void PlayCategoryAnim(const std::string& categoryId);
    eng::Routine PlayCatgoryAnimAsync(const DressupSpecialAnimData* animData);
    void CommitGameCenterData(const std::string& itemId);
    void CleanCameraMovement();
    void CleanAnimator();

    bool cameraMovementInited_ = false;
    bool started_ = false;
    bool showOnStart_ = false;
};

}  // namespace game
