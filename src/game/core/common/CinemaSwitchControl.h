#pragma once
// Carries out camera switch requests one at a time: the target's priority is raised above the
// active virtual camera's, the brain's default blend becomes the request's, and once the blend
// has run its time and the brain no longer blends the switch is reported Normal. A new request
// (or the control's destruction) interrupts the running one, which is reported Interrupted.
#include <memory>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/core/common/CinemaSwitchSignals.h"
#include "presentation/views/GameView.h"

namespace game {

class CinemaSwitchControl : public presentation::GameView {
public:
    std::shared_ptr<CinemaSwitchCameraSignal> SwitchCameraSignal;
    std::shared_ptr<CinemaSwitchCameraEndedSignal> SwitchCameraEndedSignal;

    template <class V>
    void Fields(V& v) {
        v("_cameraEntiry", _cameraEntiry);
        v("_cameraSwitchPriority", _cameraSwitchPriority);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(SwitchCameraSignal);
        in(SwitchCameraEndedSignal);
    }

    // Owned by the world; null once gone.
    vcam::Brain* CameraEntiry() const { return _cameraEntiry.Get(); }
    void SetCameraEntiry(vcam::Brain* brain) { _cameraEntiry = brain; }
    int CameraSwitchPriority() const { return _cameraSwitchPriority; }
    void SetCameraSwitchPriority(int priority) { _cameraSwitchPriority = priority; }
    // The target of the switch in progress; null when idle.
    // Owned by the world; null once gone.
    vcam::VirtualCamera* CurrentVirtualCamera() const { return _currVirtualCamera.Get(); }

    void OnSwitchCamera(vcam::VirtualCamera* virtualCamera, vcam::BlendDefinition blend);
    void OnSwitchCameraEnded(vcam::VirtualCamera* virtualCamera, CinemaSwitchEndStatus status);

    void OnDestroyed() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void StartSwitch(vcam::VirtualCamera* virtualCamera, const vcam::BlendDefinition& blend);
    void EndSwitch(CinemaSwitchEndStatus status);
    void InterruptSwitch();
    eng::Routine WaitForBlend();

    eng::Ref<vcam::Brain> _cameraEntiry;
    int _cameraSwitchPriority = 100;
    eng::Ref<vcam::VirtualCamera> _currVirtualCamera;
    // A switch is current even when its camera was destroyed meanwhile, so that it is reported.
    bool switching_ = false;
    eng::RoutineHandle wait_;
};

}  // namespace game
