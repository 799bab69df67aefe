#pragma once
// The stage half of the make-up and hair stations: borrows the player's character for the visit,
// idles her with the station's face clips, answers each applied choice with a short pose and a
// turn back to the camera, turns her on a drag across the scene (not one begun over the panel),
// and for the nail categories raises her hands and moves the camera in. She is handed back
// hidden, under her old parent, with her old controller.
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeController.h"
#include "game/core/MakeupRoleData.h"
#include "game/styling/makeup/MakeupAnimationData.h"
#include "game/styling/makeup/MakeupSignals.h"
#include "kit/role/QuibRoleEntity.h"
#include "kit/touch/GestureSignals.h"
#include "platform/gesture/GestureRecords.h"
#include "presentation/views/GameView.h"

namespace game {

class MakeupModule;

class MakeupRoleUnit : public presentation::GameView {
public:
    static constexpr const char* kControllerPath = "makeup_animator";
    static constexpr float kFaceCameraSeconds = 0.5f;
    static constexpr float kCameraSeconds = 0.8f;
    static constexpr float kPoseTailSeconds = 0.5f;
    static constexpr float kDragDegreesPerUnit = -0.5f;
    static constexpr eng::Vector3 kNailCameraPosition{-1.02f, 0.8262f, 2.605f};
    static constexpr float kNailCameraAngleX = 1;

    std::shared_ptr<MakeupItemClickSignal> makeupItemClickSignal;
    std::shared_ptr<MakeupCategoryClickSignal> makeupCategoryClickSignal;
    std::shared_ptr<kit::DragGestureSignal> dragGestureSignal;
    eng::Ref<role::QuibRoleEntity> CurRole;
    std::shared_ptr<MakeupAnimationData> _makeupAniData;
    MakeupModule* makeupModule = nullptr;  // the world's; the module destroys this view first
    eng::Vector3 _originCameraPos;
    float _originCameraRotationX = 0;
    eng::Ref<eng::SceneObject> _roleParent;
    eng::Ref<eng::SceneObject> _roleOriginalParent;
    eng::Ref<eng::Animator> _animator;
    std::shared_ptr<eng::RuntimeController> _originalController;
    std::string _targetAniName;
    float _animLenth = 0;
    bool _isPlaying = false;
    bool _isFromNail = false;
    bool _isCanvasTouched = false;
    bool _canRotateRole = true;
    // The character's animation switches before the visit, put back when she is handed back.
    bool originalAutoSwitch_ = true;
    bool originalCrossFade_ = false;

    template <class V>
    void Fields(V& v) {
        v("_roleParent", _roleParent);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(makeupItemClickSignal);
        in(makeupCategoryClickSignal);
        in(dragGestureSignal);
    }

    void OnStarted() override;
    void OnDestroyed() override;
    void Init();
    // Puts the character back under her former parent, hidden, as she was found. Done before
    // this view's object is destroyed: a character still under it would be marked to go with it.
    // Once only.
    void Clean();

    void PlayCharacterAnimation(const MakeupRoleItemData& item);
    void OnCategoryClick(MakeupCategoryButton* const& button);
    void OnSceneDrag(const gest::DragGesture& gesture);

    // The reaction pose of a category; empty for none.
    static std::string PoseOf(GameMakeupCategory category);

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void InitData();
    void InitCharacter();
    void InitAnimator();
    void RoleFaceToCamera();
    void PlayPose(const std::string& name);
    eng::Routine PlayingAsync(float seconds);
    void MoveCamera(eng::Vector3 position);
    void TurnCamera(float angleX);
    // Owned by the world, as the module's camera point; null once gone.
    eng::SceneObject* CameraAnchor() const;
};

}  // namespace game
