/*
 * Takes switch requests from SwitchCameraSignal and answers on SwitchCameraEndedSignal.
 * OnSwitchCamera rejects a request without a brain or target at once; otherwise it ends any
 * running switch and calls StartSwitch, which starts WaitForBlend, and that routine reports the
 * end. switching_ marks a switch in progress across these steps.
 */
#include "game/core/common/CinemaSwitchControl.h"

namespace game {

void CinemaSwitchControl::AddListeners() {
    GameView::AddListeners();
    if (SwitchCameraSignal)
        SwitchCameraSignal->AddListener(this, &CinemaSwitchControl::OnSwitchCamera);
}

void CinemaSwitchControl::RemoveListeners() {
    if (SwitchCameraSignal) {
        SwitchCameraSignal->RemoveListener(this, &CinemaSwitchControl::OnSwitchCamera);
    }
    GameView::RemoveListeners();
}

void CinemaSwitchControl::OnSwitchCamera(vcam::VirtualCamera* virtualCamera,
                                         vcam::BlendDefinition blend) {
    if (!_cameraEntiry) {
        OnSwitchCameraEnded(virtualCamera, CinemaSwitchEndStatus::NotEntity);
        return;
    }
    if (!virtualCamera) {
        OnSwitchCameraEnded(nullptr, CinemaSwitchEndStatus::NotTarget);
        return;
    }
    // Comes after both checks, so a rejected request leaves the current switch running; the old
    // switch is reported before the new one starts.
    if (switching_) InterruptSwitch();
    StartSwitch(virtualCamera, blend);
}

void CinemaSwitchControl::OnSwitchCameraEnded(vcam::VirtualCamera* virtualCamera,
                                              CinemaSwitchEndStatus status) {
    if (SwitchCameraEndedSignal) SwitchCameraEndedSignal->Dispatch(virtualCamera, status);
}

void CinemaSwitchControl::StartSwitch(vcam::VirtualCamera* virtualCamera,
                                      const vcam::BlendDefinition& blend) {
    _currVirtualCamera = virtualCamera;
    switching_ = true;
    vcam::VirtualCamera* active = _cameraEntiry->ActiveVirtualCamera();
    // An active camera at priority 100 gives the target 101; with none active the target gets
    // _cameraSwitchPriority.
    virtualCamera->priority = active ? active->priority + 1 : _cameraSwitchPriority;
    _cameraEntiry->DefaultBlend = blend;
    wait_ = StartRoutine(WaitForBlend());
}

eng::Routine CinemaSwitchControl::WaitForBlend() {
    co_yield eng::Seconds{_cameraEntiry ? _cameraEntiry->DefaultBlend.time : 0.0f};
    while (_cameraEntiry && _cameraEntiry->IsBlending()) co_yield eng::NextFrame{};
    if (switching_) EndSwitch(CinemaSwitchEndStatus::Normal);
}

void CinemaSwitchControl::EndSwitch(CinemaSwitchEndStatus status) {
    // The fields are cleared before the dispatch, so a listener already sees the control as idle.
    vcam::VirtualCamera* camera = _currVirtualCamera.Get();
    _currVirtualCamera.Reset();
    switching_ = false;
    OnSwitchCameraEnded(camera, status);
}

void CinemaSwitchControl::InterruptSwitch() {
    // Stopped first, or the old routine could later end the newer switch as Normal.
    StopRoutine(wait_);
    wait_ = {};
    EndSwitch(CinemaSwitchEndStatus::Interrupted);
}

void CinemaSwitchControl::OnDestroyed() {
    if (switching_) InterruptSwitch();
    GameView::OnDestroyed();
}

}  // namespace game
