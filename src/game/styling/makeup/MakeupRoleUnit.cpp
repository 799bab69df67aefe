/*
 * Takes over a character for the length of the view and returns her when it is destroyed.
 * OnStarted saves the camera pose, the character's parent, her controller and her animation
 * switches, then puts her under this view with its own controller. After that, three signals drive
 * her: applied items play poses, category clicks switch between nail and hair mode, and drags turn
 * her. _isPlaying, _isFromNail and _canRotateRole carry the state between those handlers. Clean
 * undoes the changes to the character from the saved values.
 */
#include "game/styling/makeup/MakeupRoleUnit.h"

#include "game/styling/makeup/MakeupCategoryButton.h"
#include "game/styling/makeup/MakeupModule.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/resources/QuibLoad.h"
#include "kit/tools/QBAction.h"
#include "kit/tools/QBCharacterAnimation.h"
#include "platform/tween/Tweener.h"

namespace game {

namespace {

using C = GameMakeupCategory;
using Phase = gest::ContinuousGesturePhase;

constexpr const char* kStandby = "girl_face_standby";
constexpr const char* kHandUp = "nail_handup";
constexpr const char* kHandDown = "nail_handdown";

}  // namespace

// Each signal is optional and checked here and in RemoveListeners, which detaches the same
// handlers before calling the base.
void MakeupRoleUnit::AddListeners() {
    GameView::AddListeners();
    if (makeupItemClickSignal)
        makeupItemClickSignal->AddListener(this, &MakeupRoleUnit::PlayCharacterAnimation);
    if (makeupCategoryClickSignal)
        makeupCategoryClickSignal->AddListener(this, &MakeupRoleUnit::OnCategoryClick);
    if (dragGestureSignal) dragGestureSignal->AddListener(this, &MakeupRoleUnit::OnSceneDrag);
}

void MakeupRoleUnit::RemoveListeners() {
    if (makeupItemClickSignal)
        makeupItemClickSignal->RemoveListener(this, &MakeupRoleUnit::PlayCharacterAnimation);
    if (makeupCategoryClickSignal)
        makeupCategoryClickSignal->RemoveListener(this, &MakeupRoleUnit::OnCategoryClick);
    if (dragGestureSignal) dragGestureSignal->RemoveListener(this, &MakeupRoleUnit::OnSceneDrag);
    GameView::RemoveListeners();
}

void MakeupRoleUnit::OnStarted() {
    GameView::OnStarted();
    Init();
}

// The data step comes first because InitAnimator hands over the _makeupAniData it creates, and the
// camera pose must be read before a category click moves the camera.
void MakeupRoleUnit::Init() {
    InitData();
    InitCharacter();
}

void MakeupRoleUnit::InitData() {
    _makeupAniData = std::make_shared<MakeupAnimationData>();
    if (eng::SceneObject* anchor = CameraAnchor()) {
        _originCameraPos = anchor->GetTransform().Position();
        _originCameraRotationX = anchor->GetTransform().EulerAngles().x;
    }
}

// The old parent is read before reparenting, since Clean could not find it afterwards. Without a
// _roleParent she goes under this view's own object.
void MakeupRoleUnit::InitCharacter() {
    if (!CurRole) return;
    eng::Transform* parent = CurRole->GetTransform().Parent();
    _roleOriginalParent = parent ? parent->Owner() : nullptr;
    kit::QuibLoad::SetParent(CurRole->Owner(), _roleParent ? _roleParent.Get() : Owner(),
                             kit::QuibLoad::TransStayOption::Non);
    CurRole->Owner()->SetActive(true);
    InitAnimator();
}

// Saves the controller and both switches before overwriting them. If no animator is found, nothing
// is saved, and Clean tests _animator for that reason.
void MakeupRoleUnit::InitAnimator() {
    _animator = CurRole->Owner()->GetComponentInChildren<eng::Animator>(true);
    if (!_animator) return;
    _originalController = _animator->Controller();
    kit::QBCharacterAnimation* animation = CurRole->Animation();
    if (!animation) return;
    originalAutoSwitch_ = animation->m_AutoSwitchEanble;
    originalCrossFade_ = animation->GetCrossEnable();
    animation->SetAnimatorController(kControllerPath);
    animation->SetAnimationData(_makeupAniData);
    animation->SetCrossEnable(true);
    animation->Play(kStandby);
    animation->SetAutoSwithEnable(true);
}

// The nail categories have no pose; PlayPose ignores the empty name, so a nail choice does not
// disturb the raised hands.
std::string MakeupRoleUnit::PoseOf(GameMakeupCategory category) {
    switch (category) {
        case C::Eyelash:
        case C::Eyeshadow:
            return "girl_face_sing";
        case C::Lipstick:
        case C::Painting:
            return "girl_face_look";
        case C::Hair:
            return "girl_face_see";
        default:
            return {};
    }
}

// She turns to the camera on each choice, but a new pose starts only when the last one is over, so
// quick taps do not restart it.
void MakeupRoleUnit::PlayCharacterAnimation(const MakeupRoleItemData& item) {
    RoleFaceToCamera();
    if (_isPlaying) return;
    _targetAniName = PoseOf(item.category);
    PlayPose(_targetAniName);
}

// Cancels running tweens on her object first, so an earlier turn cannot compete with this one.
// Zero local rotation means facing along her current parent.
void MakeupRoleUnit::RoleFaceToCamera() {
    if (!CurRole) return;
    tween::Tweener& tweener = tween::Tweener::Current();
    tweener.Cancel(*CurRole->Owner());
    tweener.RotateLocal(*CurRole->Owner(), eng::Vector3::Zero(), kFaceCameraSeconds);
}

// Returns early for an empty name or a clip already playing, which leaves _isPlaying alone. The
// clip length is read after Play, because it is that of the current clip.
void MakeupRoleUnit::PlayPose(const std::string& name) {
    kit::QBCharacterAnimation* animation = CurRole ? CurRole->Animation() : nullptr;
    if (name.empty() || !animation) return;
    const auto& playing = animation->CurPlayingClip();
    if (playing && playing->Name() == name) return;
    animation->Play(name);
    if (_makeupAniData) _makeupAniData->PlaysNum = MakeupAnimationData::kStandbysBetweenPoses;
    _animLenth = animation->GetCurAnimationClipLength();
    StartRoutine(PlayingAsync(_animLenth + kPoseTailSeconds));
}

eng::Routine MakeupRoleUnit::PlayingAsync(float seconds) {
    _isPlaying = true;
    co_yield eng::Seconds{seconds};
    _isPlaying = false;
}

// Only nail categories and Hair change the mode; others leave hands, camera and rotation as they
// are.
void MakeupRoleUnit::OnCategoryClick(MakeupCategoryButton* const& button) {
    if (!button) return;
    kit::QBCharacterAnimation* animation = CurRole ? CurRole->Animation() : nullptr;
    switch (button->Category()) {
        case C::NailShape:
        case C::NailColor:
        case C::NailSticker:
            // Raises the hands on entering nail mode only; going from shape to colour does not
            // replay the clip.
            if (!_isFromNail) {
                if (animation) animation->Play(kHandUp);
                _isFromNail = true;
            }
            RoleFaceToCamera();
            // Drags are ignored in nail mode, so she keeps facing the nail camera.
            _canRotateRole = false;
            // The hands stay up until Hair is chosen again.
            if (animation) animation->SetAutoSwithEnable(false);
            MoveCamera(kNailCameraPosition);
            TurnCamera(kNailCameraAngleX);
            break;
        case C::Hair:
            // The hands are lowered and the camera tilted back only when coming from nail mode,
            // while the position is sent back on each Hair click.
            if (_isFromNail) {
                if (animation) animation->Play(kHandDown);
                _isFromNail = false;
                TurnCamera(_originCameraRotationX);
            }
            _canRotateRole = true;
            if (_makeupAniData)
                _makeupAniData->PlaysNum = MakeupAnimationData::kStandbysBetweenPoses;
            if (animation) animation->SetAutoSwithEnable(true);
            MoveCamera(_originCameraPos);
            break;
        default:
            break;
    }
}

// Uses the same duration and easing as TurnCamera, so shift and tilt run together. Both do nothing
// without a camera point.
void MakeupRoleUnit::MoveCamera(eng::Vector3 position) {
    if (eng::SceneObject* anchor = CameraAnchor())
        kit::QBAction::Move(*anchor, position, kCameraSeconds, tween::Ease::Linear);
}

void MakeupRoleUnit::TurnCamera(float angleX) {
    if (eng::SceneObject* anchor = CameraAnchor())
        kit::QBAction::RotateToX(*anchor, angleX, kCameraSeconds, tween::Ease::Linear);
}

eng::SceneObject* MakeupRoleUnit::CameraAnchor() const {
    return makeupModule ? makeupModule->CameraPoint() : nullptr;
}

void MakeupRoleUnit::OnSceneDrag(const gest::DragGesture& gesture) {
    switch (gesture.Phase()) {
        case Phase::Started:
            // Decided once at the start of a drag and kept until it ends, so a drag begun on the
            // panel never turns her, even after leaving it.
            _isCanvasTouched = kit::QuibMainHolder::IsUITouched();
            break;
        case Phase::Updated:
            if (_isCanvasTouched || !_canRotateRole || !CurRole) break;
            {
                eng::Transform& transform = CurRole->GetTransform();
                // Turns her about her own Y axis by the movement since the last update: 10 units
                // to the right give -5 degrees.
                transform.SetLocalRotation(
                    transform.LocalRotation() *
                    eng::Quaternion::Euler({0, gesture.DeltaMove.x * kDragDegreesPerUnit, 0}));
            }
            break;
        case Phase::Ended:
            _isCanvasTouched = false;
            break;
        default:
            break;
    }
}

// Clean runs before the base teardown, while this view still holds the character.
void MakeupRoleUnit::OnDestroyed() {
    Clean();
    GameView::OnDestroyed();
}

void MakeupRoleUnit::Clean() {
    if (CurRole) {
        // Otherwise a turn still running would go on rotating her after the handover.
        tween::Tweener::Current().Cancel(*CurRole->Owner());
        if (_animator) _animator->SetController(_originalController);
        // The idle supplier is this visit's, and nail mode leaves idle switching off: the
        // character's next user finds her animation as it was before the visit.
        if (kit::QBCharacterAnimation* animation = CurRole->Animation(); animation && _animator) {
            // Reached only when InitAnimator had both the animator and the animation, so the saved
            // switches are real values and not the defaults.
            animation->SetAnimationData(nullptr);
            animation->SetAutoSwithEnable(originalAutoSwitch_);
            animation->SetCrossEnable(originalCrossFade_);
        }
        // The saved parent may be null, if she had none or it has gone since.
        kit::QuibLoad::SetParent(CurRole->Owner(), _roleOriginalParent.Get(),
                                 kit::QuibLoad::TransStayOption::Non);
        CurRole->Owner()->SetActive(false);
        // With the reference empty, a second call finds nothing to do.
        CurRole.Reset();
    }
}

}  // namespace game
