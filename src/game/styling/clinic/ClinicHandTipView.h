#pragma once
// The pointing hand that the spray and cotton spots below it share: while such a tool is held one
// of the spots, drawn at random, shows it.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "game/styling/clinic/ClinicSickItemView.h"
#include "presentation/views/GameView.h"

namespace game::clinic {

class ClinicHandTipView : public presentation::GameView {
public:
    eng::Ref<eng::SceneObject> handTip;
    std::vector<eng::Ref<ClinicSickItemView>> tipList;
    std::shared_ptr<ClinicHandSignal> clinicHandSignal;
    int index = 0;

    template <class V>
    void Fields(V& v) {
        v("handTip", handTip);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(clinicHandSignal);
    }

    void OnStarted() override;
    void SetTipState(const bool& state);

protected:
    void OnRegister() override;
    void OnUnRegister() override;
};

}  // namespace game::clinic
