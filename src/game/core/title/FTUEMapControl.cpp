/*
 * Turns the two flow-start signals into one prompted entrance, held in _promptedEntrance from the
 * request until the tap. The request sets it and starts the camera glide, whose end action shows
 * the hint, the pose and the bubble. A hit signal with the same id clears the prompt and
 * dispatches the startup signal. When nothing can be prompted, the matching ended signal goes out
 * within the same call. Cameras, movement and hint are obtained on first use and kept in Refs, so
 * a lost one is obtained again.
 */
#include "game/core/title/FTUEMapControl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Console.h"
#include "engine/ui/Canvas.h"
#include "game/core/map/MapEntranceControl.h"
#include "game/core/map/MapSceneManager.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "kit/base/QuibRay.h"
#include "platform/tween/Tweener.h"

namespace game {

namespace {

constexpr float kDegToRad = 0.017453292f;
// The share of the horizontal field of view around the centre line that counts as in view.
constexpr float kInViewShare = 0.3f;
// The glide aims inside the in-view limit, not at its edge: with a 60 degree field of view the
// limit is 18 degrees and the point should end 14.4 degrees off centre.
constexpr float kEndOffShare = 0.8f;

}  // namespace

void FTUEMapControl::AddListeners() {
    GameView::AddListeners();
    StartSceneFlowSignal->AddListener(this, &FTUEMapControl::OnStartSceneFlow);
    StartEndShowFlowSignal->AddListener(this, &FTUEMapControl::OnStartEndShowFlow);
    EntranceHittedSignal->AddListener(this, &FTUEMapControl::OnEntranceHitted);
}

void FTUEMapControl::RemoveListeners() {
    StartSceneFlowSignal->RemoveListeners(this);
    StartEndShowFlowSignal->RemoveListeners(this);
    EntranceHittedSignal->RemoveListeners(this);
    GameView::RemoveListeners();
}

void FTUEMapControl::StartSceneFlow() {
    const GLDFTUEUnit& ftue = GLDControl->FTUEUnit();
    if (!ftue.IsStepCompleted(GLDFTUEStepId::Dressup)) {
        if (!ShowEntrancePrompt(MapEntranceId::Dressup)) EndSceneFlow();
    } else if (!ftue.IsStepCompleted(GLDFTUEStepId::Contest)) {
        if (!ShowEntrancePrompt(MapEntranceId::Contest)) EndSceneFlow();
    } else {
        EndSceneFlow();
    }
}

void FTUEMapControl::StartEndShowFlow() {
    // The prompt is tried only while the photo step is open; the flow ends at once if the step is
    // done or the prompt fails.
    if (GLDControl->FTUEUnit().IsStepCompleted(GLDFTUEStepId::Photo) ||
        !ShowEntrancePrompt(MapEntranceId::Photo))
        EndEndShowFlow();
}

void FTUEMapControl::EndSceneFlow() { SceneFlowEndedSignal->Dispatch(); }

void FTUEMapControl::EndEndShowFlow() { EndShowFlowEndedSignal->Dispatch(); }

bool FTUEMapControl::ShowEntrancePrompt(MapEntranceId entranceId) {
    MapEntranceControl* control =
        EntranceControlModule ? EntranceControlModule->Control() : nullptr;
    MapEntranceBase* entrance = control ? control->GetEntrance(entranceId) : nullptr;
    if (!entrance || !entrance->NPC()) {
        // An open prompt with nothing to tap would keep the camera from the player for good.
        eng::Console::LogWarning("FTUEMapControl->ShowEntrancePrompt: the map has no entrance [" +
                                 std::to_string(static_cast<int>(entranceId)) +
                                 "] to prompt, the sub-flow ends.");
        return false;
    }
    // Set before the glide, so that a tap on the figure while the camera still moves already
    // enters the entrance.
    _promptedEntrance = entrance;
    const eng::Ref<FTUEMapControl> self = this;
    MoveCameraToLookPoint(entrance->NPC()->CenterPos(), [self] {
        if (self) self->ShowEntrancePrompt();
    });
    return true;
}

void FTUEMapControl::ShowEntrancePrompt() {
    // A tap during the glide has cleared the prompt by now, and then no hint or bubble may appear.
    if (!_promptedEntrance) return;
    if (MapEntranceNPC* npc = _promptedEntrance->NPC()) ShowTouchPrompt(GetUIPos(npc->CenterPos()));
    _promptedEntrance->PlayInvitationPose();
    EntranceShowNPCBubbleSignal->Dispatch(_promptedEntrance->EntranceId());
}

void FTUEMapControl::MoveCameraToLookPoint(eng::Vector3 lookPoint,
                                           std::function<void()> endAction) {
    ObjectViewportMovement* movement = CameraMovement();
    if (!movement) {
        if (endAction) endAction();
        return;
    }
    eng::Transform& rig = movement->GetTransform();
    const eng::Vector3 v = lookPoint - rig.Position();
    const eng::Vector3 forward = rig.Rotation() * eng::Vector3{0, 0, 1};
    // The dot product over this length is the cosine of the angle off centre. Rounding can take it
    // just past 1, where acos gives NaN, hence the clamp.
    const float length = v.Magnitude();
    // A point at the camera itself has no direction: it counts as in view.
    const float angle =
        length > 0
            ? std::acos(std::clamp(eng::Vector3::Dot(v, forward) / length, -1.0f, 1.0f)) / kDegToRad
            : 0;
    const float a = kInViewShare * movement->FieldOfView().x;
    if (angle <= a) {
        if (endAction) endAction();
        return;
    }
    const eng::Vector3 right = rig.Rotation() * eng::Vector3{1, 0, 0};
    // Only the part of the offset along the rig's right axis is travelled, so the distance along
    // its forward axis stays the same, apart from the clamp.
    const eng::Vector3 sideways = right * eng::Vector3::Dot(v, right);
    // The share of the sideways offset to travel. With a 60 degree field of view and a point level
    // with the rig, 10 ahead and 10 to the right, the angle is 45 degrees and the share 1 -
    // tan(14.4) / tan(45), about 0.74. The rig moves about 7.4, which leaves the point 2.6 to the
    // right, 14.4 degrees off centre.
    const float share = 1 - std::tan(kEndOffShare * a * kDegToRad) / std::tan(angle * kDegToRad);
    const eng::Vector3 target = movement->ClampPosition(rig.Position() + sideways * share);

    // The movement is off while the tween drives the same object. Its earlier state is restored
    // before the end action runs, so one that was already disabled stays disabled.
    const bool wasEnabled = movement->Enabled();
    movement->SetEnabled(false);
    const eng::Ref<ObjectViewportMovement> mover = movement;
    tween::Tweener::Current()
        .Move(*movement->Owner(), target, kMoveTime)
        .SetEase(tween::Ease::InOutQuad)
        .OnComplete([mover, wasEnabled, endAction = std::move(endAction)] {
            if (mover) mover->SetEnabled(wasEnabled);
            if (endAction) endAction();
        });
}

void FTUEMapControl::OnEntranceHitted(MapEntranceId entranceId) {
    if (_promptedEntrance && _promptedEntrance->EntranceId() == entranceId) EnterPromptedEntrance();
}

void FTUEMapControl::EnterPromptedEntrance() {
    // The id is copied first because the Ref is reset before the startup signal goes out; a
    // further hit then finds no prompt and starts nothing.
    const MapEntranceId id = _promptedEntrance->EntranceId();
    HideTouchPrompt();
    EntranceHideNPCBubbleSignal->Dispatch();
    _promptedEntrance.Reset();
    StartupEntrance(id);
}

void FTUEMapControl::StartupEntrance(MapEntranceId entranceId) {
    EntranceStartupSignal->Dispatch(entranceId);
}

void FTUEMapControl::ShowTouchPrompt(eng::Vector3 position) {
    // One hint serves every prompt; it is made again only when the Ref has become null.
    if (!_guide) _guide = SimpleClickGuide::Create(_guideParent ? _guideParent->Owner() : nullptr);
    if (_guide) _guide->Show(position, kGuideDelay);
}

void FTUEMapControl::HideTouchPrompt() {
    if (_guide) _guide->Hide();
}

eng::Vector3 FTUEMapControl::GetUIPos(eng::Vector3 worldPosition) {
    const eng::Camera* main = MainCamera();
    const eng::Camera* ui = UICamera();
    if (!main || !ui) return {};
    return kit::QuibRay::ConvertCameraPos(worldPosition, *main, *ui);
}

MapSceneManager* FTUEMapControl::MapManager() const {
    return SceneModuleBase ? dynamic_cast<MapSceneManager*>(SceneModuleBase->SceneManager())
                           : nullptr;
}

eng::Camera* FTUEMapControl::MainCamera() {
    if (!_mainCamera) {
        MapSceneManager* map = MapManager();
        if (map && map->CameraEntity()) _mainCamera = map->CameraEntity()->OutputCamera();
    }
    return _mainCamera.Get();
}

eng::Camera* FTUEMapControl::UICamera() {
    // The UI camera is the one of the canvas above the guide parent, so without that parent there
    // is none.
    if (!_uiCamera && _guideParent) {
        if (auto* canvas = _guideParent->Owner()->GetComponentInParent<eng::Canvas>())
            _uiCamera = canvas->worldCamera.Get();
    }
    return _uiCamera.Get();
}

ObjectViewportMovement* FTUEMapControl::CameraMovement() {
    if (!_cameraMovement) {
        if (MapSceneManager* map = MapManager()) _cameraMovement = map->CameraMovement();
    }
    return _cameraMovement.Get();
}

}  // namespace game
