#pragma once
// A marked spot on a tool's content: treated by the tool of its itemId, it shows hints while that
// tool is held (a flashing circle, a bouncing arrow, a pointing hand) and keeps itself over the
// wound it follows on the patient.
#include <memory>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/gfx/Camera.h"
#include "game/styling/clinic/ClinicData.h"
#include "game/styling/clinic/ClinicSignals.h"
#include "game/styling/clinic/ClinicWoundId.h"
#include "game/styling/clinic/ClinicWoundPosView.h"
#include "presentation/views/GameView.h"

namespace game::clinic {

class ClinicControl;

class ClinicSickItemView : public presentation::GameView {
public:
    ClinicItemId itemId = ClinicItemId::None;
    eng::Ref<eng::Camera> mUICamera;
    eng::Ref<eng::SceneObject> circleTrans;
    eng::Ref<eng::SceneObject> ArrowTrans;
    eng::Ref<eng::SceneObject> handTrans;
    float targetPos = 0;
    eng::Vector3 arrowInitPos;
    eng::Vector3 handInitPos;
    float time = 0.3f;
    eng::Ref<eng::SceneObject> itemTrans;
    std::shared_ptr<ClinicTipsSignal> clinicTipsSignal;
    eng::Ref<ClinicControl> Control;
    std::shared_ptr<ClinicData> clinicData;
    ClinicWoundId _woundId = ClinicWoundId::None;
    eng::Ref<ClinicWoundPosView> Wound;
    bool _inState = false;
    eng::RoutineHandle _tipCircleCoroutine;
    eng::RoutineHandle _tipHandCoroutine;

    template <class V>
    void Fields(V& v) {
        v("itemId", itemId);
        v("targetPos", targetPos);
        v("time", time);
        v("_woundId", _woundId);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(clinicTipsSignal);
        in.Optional(Control);
        in(clinicData);
    }

    void SetHandTrans(eng::SceneObject* hand) { handTrans = hand; }
    void OnStarted() override;
    void Tick() override;
    // Over the wound: its screen point through the main camera, back through the UI's view.
    void ResetSelfPosition();
    void SetTipState(const ClinicItemId& id, const bool& state);

protected:
    void OnRegister() override;
    void OnUnRegister() override;

private:
    eng::Routine StartTip();
    eng::Routine StartArrow();
    void PutHandAtTool();
};

}  // namespace game::clinic
