#pragma once
// The x-ray machine, the x-ray tool's content: while dragged its picture panel stays in place and
// shows one fracture drawn at random; at the patient it pulses, sounds the alarm and opens that
// fracture's bone puzzle.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/styling/clinic/BoneGamePopup.h"
#include "game/styling/clinic/ClinicData.h"
#include "game/styling/clinic/IDragItemAnim.h"
#include "kit/ui/QuibTweenScale.h"
#include "presentation/views/GameView.h"

namespace game::clinic {

class PerspectiveDragControl : public presentation::GameView, public IDragItemAnim {
public:
    std::shared_ptr<ClinicData> clinicData;
    std::vector<eng::Ref<eng::SceneObject>> fractures;
    std::vector<eng::Ref<eng::SceneObject>> colliders;
    eng::Ref<eng::SceneObject> bounsPanel;
    std::vector<eng::Ref<BoneGamePopup>> popups;
    int randomIndex = -1;
    eng::Vector3 _holdedPos;
    bool _holdedPosInited = false;
    eng::Ref<kit::QuibTweenScale> tweenScale;
    bool m_ResetEnable = true;

    template <class V>
    void Fields(V& v) {
        v("fractures", fractures);
        v("colliders", colliders);
        v("bounsPanel", bounsPanel);
        v("popups", popups);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(clinicData);
    }

    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void LateTick() override;
    void Play() override;
    // This component's object, owned by the world.
    eng::SceneObject* DragTrans() override { return Owner(); }
    void Init() override { InitHoldedPos(); }

    void InitHoldedPos();
    void InitBouns();
    // Fractures, hit areas and puzzles go together by index; only as many as all three have.
    size_t FractureCount() const;

private:
    void HideFractures();
    eng::Routine ShowMechineAnim();
    eng::Routine ShowAudio();
};

}  // namespace game::clinic
