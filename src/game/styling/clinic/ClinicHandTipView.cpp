/*
 * Collects the sick spots below its object at start, then on the hand signal gives the shared hand
 * to a randomly drawn spot or takes it back.
 */
#include "game/styling/clinic/ClinicHandTipView.h"

#include "engine/Random.h"

namespace game::clinic {

void ClinicHandTipView::OnRegister() {
    GameView::OnRegister();
    clinicHandSignal->AddListener(this, &ClinicHandTipView::SetTipState);
}

void ClinicHandTipView::OnUnRegister() {
    GameView::OnUnRegister();
    clinicHandSignal->RemoveListener(this, &ClinicHandTipView::SetTipState);
}

void ClinicHandTipView::OnStarted() {
    GameView::OnStarted();
    tipList.clear();
    for (ClinicSickItemView* spot : Owner()->GetComponentsInChildren<ClinicSickItemView>())
        tipList.emplace_back(spot);
}

void ClinicHandTipView::SetTipState(const bool& state) {
    // Without spots there is no valid index to draw or to read.
    if (tipList.empty()) return;
    if (state) {
        index = eng::Random::Range(0, static_cast<int>(tipList.size()));
        if (tipList[static_cast<size_t>(index)])
            tipList[static_cast<size_t>(index)]->SetHandTrans(handTip.Get());
    } else if (tipList[static_cast<size_t>(index)]) {
        tipList[static_cast<size_t>(index)]->SetHandTrans(nullptr);
    }
}

}  // namespace game::clinic
