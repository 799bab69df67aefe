/*
 * Turns touches into camera moves and entrance requests, and decides when the player may use
 * either. Entering the map restores a recorded camera pose and fills the sub-flow queue. Leaving
 * an entrance then leads to StartGamePlay, which starts the first queued flow, and OnSubFlowEnded
 * calls it again until the queue is empty and the camera is released. While an entry is queued,
 * entrance hits are dropped. InitCameraMovement has to succeed first, since EnableCameraMovement
 * keeps an uninitialised movement off.
 */
#include "game/core/map/MapSceneManager.h"

#include <cmath>

#include "engine/Console.h"
#include "engine/gfx/Camera.h"
#include "engine/phys/Collider.h"
#include "game/core/rules/GLDControl.h"
#include "game/core/rules/GLDMapUnit.h"
#include "kit/base/QuibRay.h"
#include "kit/base/QuibWait.h"
#include "kit/core/QuibMainHolder.h"

namespace game {

namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr const char* PROFILE_POPUP = "ProfilePopup";

void LogError(const char* operation, const char* problem) {
    eng::Console::LogError(std::string("MapSceneManager->") + operation + ": " + problem);
}

}  // namespace

using kit::PriorityTouchType;

void MapSceneManager::OnRegister() {
    GameGenericSceneBase::OnRegister();
    InitGlobals();
    InitCameraMovement();
}

void MapSceneManager::OnStarted() {
    // Read before the base class starts, so that nothing the base does to the current scene id can
    // change the answer.
    const bool opensItself = GlobalData && GlobalData->CurSceneID() == kit::QuibSceneID::None;
    GameGenericSceneBase::OnStarted();
    EnableCameraMovement(false);
    HideBasePanel();
    // A switch without a transition reports its end before the scene's first frame: the map
    // is entered now.
    if (!opensItself && !kit::QuibMainHolder::IsSwitchingScene()) OnLoadingFinished();
}

void MapSceneManager::InitGlobals() {
    if (CinemaSwitchControl) CinemaSwitchControl->SetCameraEntiry(_cameraEntity.Get());
}

void MapSceneManager::InitCameraMovement() {
    ObjectViewportMovement* movement = _cameraMovement.Get();
    if (!movement) return;
    const eng::Camera* camera = _cameraEntity ? _cameraEntity->OutputCamera() : nullptr;
    // A broken set-up leaves the camera still: the ratios below would divide by zero.
    if (!camera) {
        LogError("InitCameraMovement", "the camera brain or its camera is missing!");
        movement->SetEnabled(false);
        return;
    }
    const float fieldOfView = camera->fieldOfView;
    const float horizontal = camera->Aspect() * fieldOfView;
    const int pixelWidth = camera->PixelWidth();
    // The ranges are tested in negated form so that a NaN fails them too. At 180 degrees the half
    // angle would be 90, where the tangent below has no usable value.
    if (!(fieldOfView > 0 && fieldOfView < 180) || !(horizontal > 0 && horizontal < 180) ||
        pixelWidth <= 0) {
        LogError("InitCameraMovement", "the camera's field of view or pixel width is unusable!");
        movement->SetEnabled(false);
        return;
    }
    movement->SetFieldOfView({horizontal, fieldOfView});
    movement->SetZRange({0, _cameraNearDistance});
    const float t = std::tan(horizontal * kDegToRad / 2);
    // The look range is an offset from the rig's position at this moment. Running this after
    // ResumeCameraInfo would centre the range on the restored pose instead.
    const float x0 = movement->GetTransform().Position().x;
    // Half the view's width at the near distance is taken off both ends, so that the view's edges
    // stay within the look range. With a horizontal angle of 60 degrees t is about 0.577, and the
    // defaults -3, 3 and 2.4 give x0 - 1.61 to x0 + 1.61.
    movement->SetXRange({_cameraLookRange.x + x0 + t * _cameraNearDistance,
                         _cameraLookRange.y + x0 - t * _cameraNearDistance});
    movement->Init();
    // World units per pixel at the standard distance, where the view is 2 * t * distance wide.
    // With t = 0.577, distance 7 and 1000 pixels this is about 0.0081, so a drag of 100 pixels
    // moves the rig by 0.81.
    _cameraMoveRatio = t * _cameraStandardDistance * 2 / static_cast<float>(pixelWidth);
    // Zooming leaves the tangent out: distance 7 and 1000 pixels give 0.014 units per pixel.
    _cameraZoomRatio = _cameraStandardDistance * 2 / static_cast<float>(pixelWidth);
}

void MapSceneManager::AddListeners() {
    GameGenericSceneBase::AddListeners();
    InitTouchs();
    EntranceHittedSignal->AddListener(this, &MapSceneManager::OnEntranceHitted);
    EntranceExitedSignal->AddListener(this, &MapSceneManager::OnEntranceExited);
    EntranceWillEnterSignal->AddListener(this, &MapSceneManager::OnEntranceWillEnter);
    SceneReturnedFromReplaySignal->AddListener(this, &MapSceneManager::OnReturnedFromReplay);
    RecordCameraInfoSignal->AddListener(this, &MapSceneManager::RecordCameraInfo);
    // The lambdas are registered with this as their owner, which lets RemoveListeners(this) find
    // them again.
    FTUESceneFlowEndedSignal->AddListener([this] { OnSubFlowEnded(GLDMapSubFlowId::SceneFTUE); },
                                          this);
    EndShowFlowEndedSignal->AddListener([this] { OnSubFlowEnded(GLDMapSubFlowId::EndShow); }, this);
    FTUEEndShowFlowEndedSignal->AddListener(
        [this] { OnSubFlowEnded(GLDMapSubFlowId::EndShowFTUE); }, this);
}

void MapSceneManager::RemoveListeners() {
    EntranceHittedSignal->RemoveListeners(this);
    EntranceExitedSignal->RemoveListeners(this);
    EntranceWillEnterSignal->RemoveListeners(this);
    SceneReturnedFromReplaySignal->RemoveListeners(this);
    RecordCameraInfoSignal->RemoveListeners(this);
    FTUESceneFlowEndedSignal->RemoveListeners(this);
    EndShowFlowEndedSignal->RemoveListeners(this);
    FTUEEndShowFlowEndedSignal->RemoveListeners(this);
    CleanTouchs();
    GameGenericSceneBase::RemoveListeners();
}

void MapSceneManager::InitTouchs() {
    if (!TouchPriorityControl) return;
    TouchPriorityControl->EnableTouch<gest::TapGesture>(
        PriorityTouchType::Tap, [this](const gest::TapGesture& g) { OnSceneTap(g); }, this);
    TouchPriorityControl->EnableTouch<gest::DragGesture>(
        PriorityTouchType::Drag, [this](const gest::DragGesture& g) { OnSceneDrag(g); }, this);
    TouchPriorityControl->EnableTouch<gest::PinchGesture>(
        PriorityTouchType::Pinch, [this](const gest::PinchGesture& g) { OnScenePinch(g); }, this);
}

void MapSceneManager::CleanTouchs() {
    if (!TouchPriorityControl) return;
    TouchPriorityControl->DisableTouch<gest::TapGesture>(PriorityTouchType::Tap, this);
    TouchPriorityControl->DisableTouch<gest::DragGesture>(PriorityTouchType::Drag, this);
    TouchPriorityControl->DisableTouch<gest::PinchGesture>(PriorityTouchType::Pinch, this);
}

// Taps do not ask IsCameraMoveEnabled, so they are reported even while the camera is locked;
// OnEntranceHitted does the refusing.
void MapSceneManager::OnSceneTap(const gest::TapGesture& gesture) {
    const eng::Camera* camera = _cameraEntity ? _cameraEntity->OutputCamera() : nullptr;
    if (!camera) return;
    eng::Collider* hit = kit::QuibRay::RaycastByScreenPos(
        camera, {gesture.Position.x, gesture.Position.y, 0}, camera->farClipPlane, kTapLayerMask);
    if (hit) HitSceneElementSignal->Dispatch(hit);
}

void MapSceneManager::OnSceneDrag(const gest::DragGesture& gesture) {
    if (gesture.Phase() != gest::ContinuousGesturePhase::Updated || !IsCameraMoveEnabled()) return;
    // The sign is turned so that the scene follows the finger: a DeltaMove.x of 10 at 0.008 units
    // per pixel changes the rig's x by -0.08.
    MoveCamera(-gesture.DeltaMove.x);
}

void MapSceneManager::OnScenePinch(const gest::PinchGesture& gesture) {
    if (gesture.Phase() != gest::ContinuousGesturePhase::Updated || !IsCameraMoveEnabled()) return;
    ZoomCamera(gesture.Delta);
}

void MapSceneManager::MoveCamera(float pixelDelta) {
    if (_cameraMovement) _cameraMovement->MoveX(_cameraMoveRatio * pixelDelta);
}

void MapSceneManager::ZoomCamera(float pixelDelta) {
    if (_cameraMovement) _cameraMovement->MoveZ(_cameraZoomRatio * pixelDelta);
}

void MapSceneManager::EnableCameraMovement(bool enable) {
    // A movement left uninitialised by a broken camera stays off.
    if (_cameraMovement) _cameraMovement->SetEnabled(enable && _cameraMovement->IsInited());
}

void MapSceneManager::ShowBasePanel() {
    for (const eng::Ref<kit::QuibTweenShowOrHide>& panel : _basePanels)
        if (panel) panel->Show();
}

void MapSceneManager::HideBasePanel() {
    for (const eng::Ref<kit::QuibTweenShowOrHide>& panel : _basePanels)
        if (panel) panel->Hide();
}

void MapSceneManager::OnLoadingFinished() {
    GameGenericSceneBase::OnLoadingFinished();
    SceneEnter();
}

void MapSceneManager::SceneEnter() {
    ResumeCameraInfo();
    // The queue is filled before the signal goes out, so a listener that reacts at once already
    // finds HasInProgressSubSlow true.
    InitSubFlow(GLDMapSubFlowId::None);
    SceneEnteredSignal->Dispatch();
}

void MapSceneManager::InitSubFlow(GLDMapSubFlowId inProgressSubFlowId) {
    // A new map replaces whatever an earlier call left behind. The flows run in the order of their
    // ids, because std::map sorts by key, and not in the order written here.
    _pendingSubFlows = SubFlows{
        {GLDMapSubFlowId::SceneFTUE,
         [this] { StartSubFlowSignal(GLDMapSubFlowId::SceneFTUE, *FTUEStartSceneFlowSignal); }},
        {GLDMapSubFlowId::EndShow,
         [this] { StartSubFlowSignal(GLDMapSubFlowId::EndShow, *EndShowStartFlowSignal); }},
        {GLDMapSubFlowId::EndShowFTUE,
         [this] { StartSubFlowSignal(GLDMapSubFlowId::EndShowFTUE, *FTUEStartEndShowFlowSignal); }},
    };
    if (inProgressSubFlowId == GLDMapSubFlowId::None) return;
    // The flow in progress stays in the queue and so runs again from its start; the entries sorted
    // before it are dropped as done.
    std::erase_if(*_pendingSubFlows, [inProgressSubFlowId](const auto& entry) {
        return entry.first < inProgressSubFlowId;
    });
}

void MapSceneManager::StartSubFlowSignal(GLDMapSubFlowId id, ioc::Signal<>& signal) {
    // A flow nobody runs would hold the player's control for good.
    if (signal.ListenerCount() == 0) {
        eng::Console::LogWarning("MapSceneManager->StartSubFlow: nothing runs the sub-flow [" +
                                 std::to_string(static_cast<int>(id)) + "], it ends at once.");
        OnSubFlowEnded(id);
        return;
    }
    signal.Dispatch();
}

void MapSceneManager::OnEntranceExited(MapEntranceId /*id*/) {
    // The start waits one frame, so the other listeners of this signal finish before panels, flows
    // or camera change.
    StartRoutine(kit::QuibWait::WaitForFrame(1, [this] { StartGamePlay(); }));
}

void MapSceneManager::StartGamePlay() {
    ShowBasePanel();
    // The camera is released only when no flow is left; otherwise the end of the running flow
    // leads back here.
    if (!StartSubFlow()) EnableCameraMovement(true);
}

bool MapSceneManager::StartSubFlow() {
    if (!HasInProgressSubSlow()) return false;
    const auto first = _pendingSubFlows->begin();
    // Registered before the action runs: a flow that ends at once unregisters itself inside
    // action(), and registering afterwards would leave it marked as in progress.
    if (gldControl) gldControl->MapUnit().RegisterInProgressSubFlow(first->first);
    // The action may end its flow at once, which erases the entry: run a copy.
    const std::function<void()> action = first->second;
    action();
    // True even if the flow has already ended, since the nested OnSubFlowEnded has then gone
    // through StartGamePlay itself. With three queued flows and no listeners the calls nest, and
    // the innermost StartGamePlay finds the queue empty and releases the camera.
    return true;
}

void MapSceneManager::OnSubFlowEnded(GLDMapSubFlowId subFlowId) {
    // Erasing an id that is not queued does nothing, but StartGamePlay still follows and starts
    // the next entry, if there is one.
    if (_pendingSubFlows) _pendingSubFlows->erase(subFlowId);
    if (gldControl) gldControl->MapUnit().UnRegisterInProgressSubFlow(subFlowId);
    StartGamePlay();
}

void MapSceneManager::OnEntranceHitted(MapEntranceId id) {
    if (HasInProgressSubSlow()) return;
    EntranceStartupSignal->Dispatch(id);
}

void MapSceneManager::OnEntranceWillEnter(MapEntranceId /*id*/) {
    // Movement is switched off before the pose is recorded, so later drags cannot take the rig
    // away from it.
    EnableCameraMovement(false);
    HideBasePanel();
    RecordCameraInfo();
}

void MapSceneManager::RecordCameraInfo() {
    if (gldControl && _cameraMovement)
        gldControl->MapUnit().RegisterInProgressCameraTrans(&_cameraMovement->GetTransform());
}

void MapSceneManager::ResumeCameraInfo() {
    if (!gldControl || !_cameraMovement) return;
    GLDMapUnit& map = gldControl->MapUnit();
    if (!map.InProgressMainCameraTransInfo()) return;
    map.InProgressMainCameraTransInfo()->ApplyToTransform(_cameraMovement->GetTransform());
    // A recorded pose is used once. Without this, a later call would move the rig back to an
    // outdated place.
    map.UnRegisterInProgressCameraTrans();
}

void MapSceneManager::OnReturnedFromReplay() {
    ResumeCameraInfo();
    const GLDMapSubFlowId running =
        gldControl ? gldControl->MapUnit().InProgressSubFlowId() : GLDMapSubFlowId::None;
    if (running != GLDMapSubFlowId::None) {
        // Only the queue is rebuilt here. Panels and camera stay as they are until StartGamePlay
        // is reached through an exited entrance or an ended flow.
        InitSubFlow(running);
        return;
    }
    ShowBasePanel();
    EnableCameraMovement(true);
}

bool MapSceneManager::OnBackButtonPress() {
    // While the rank popup is in progress, the base class's back handling is skipped altogether.
    if (gldControl && gldControl->MapUnit().IsRankVideoPopupInProgress()) return false;
    return GameGenericSceneBase::OnBackButtonPress();
}

void MapSceneManager::OnButtonClickWithButtonId(kit::QuibUINormalButton* button,
                                                kit::QuibUIButtonID buttonID) {
    GameGenericSceneBase::OnButtonClickWithButtonId(button, buttonID);
    if (buttonID == kit::QuibUIButtonID::Map_Avatar) {
        (void)kit::QuibMainHolder::OpenPopup(PROFILE_POPUP, kernel::IModalMaskType::NonMasked);
    }
}

}  // namespace game
