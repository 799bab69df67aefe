#pragma once
// The x-ray's bone puzzle: opens with its pieces shuffled, closes by itself once all are placed
// (the x-ray treatment is then complete) or early by its close button or the back key (nothing
// recorded); either close unlocks the tools.
#include <memory>

#include "engine/Ref.h"
#include "game/styling/clinic/ClinicBoneControl.h"
#include "game/styling/clinic/ClinicCloseBoneGameView.h"
#include "game/styling/clinic/ClinicData.h"
#include "game/styling/clinic/ClinicSignals.h"
#include "presentation/views/GameView.h"

namespace game::clinic {

class BoneGamePopup : public presentation::GameView {
public:
    static constexpr float kScaleTime = 0.5f;
    static constexpr float kCloseDelay = 0.5f;

    eng::Ref<eng::SceneObject> mainPanel;
    std::shared_ptr<ClinicData> clinicData;
    eng::Ref<ClinicCloseBoneGameView> closeButton;
    std::shared_ptr<ClinicItemDragSignal> itemDragSignal;
    eng::Ref<ClinicBoneControl> boneControl;

    template <class V>
    void Fields(V& v) {
        v("mainPanel", mainPanel);
        v("closeButton", closeButton);
        v("boneControl", boneControl);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(clinicData);
        in(itemDragSignal);
    }

    void OnStarted() override;
    void ShowPopup();
    void HidePopup();
    void DelayClose();
};

}  // namespace game::clinic
