#pragma once
// The energy counter: the amount held, the countdown to the next unit (or "Full") refreshed once
// a second while shown, and the scene objects for a full, partly filled or empty store. Asking for
// the countdown applies the charge due.
#include <memory>
#include <vector>

#include "economy/EconomySignals.h"
#include "economy/energy/EnergySystemService.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "kernel/ticker/TickerService.h"
#include "presentation/views/MainView.h"

namespace economy {

class EnergyCounterView : public presentation::MainView {
public:
    static constexpr const char* kFullText = "Full";

    std::vector<eng::Ref<eng::SceneObject>> fullEnergyList;
    std::vector<eng::Ref<eng::SceneObject>> partialEnergyList;
    std::vector<eng::Ref<eng::SceneObject>> emptyEnergyList;
    eng::Ref<eng::Text> energyCounter;
    eng::Ref<eng::Text> timerCounter;

    template <class V>
    void Fields(V& v) {
        v("fullEnergyList", fullEnergyList);
        v("partialEnergyList", partialEnergyList);
        v("emptyEnergyList", emptyEnergyList);
        v("energyCounter", energyCounter);
        v("timerCounter", timerCounter);
    }

    template <class I>
    void Inject(I& in) {
        MainView::Inject(in);
        in(energySystemService);
        in.Optional(tickerService);
        in(chargeCompleteSignal_);
        in(consumedCompleteSignal_);
    }

    std::shared_ptr<EnergySystemService> energySystemService;
    std::shared_ptr<kernel::TickerService> tickerService;  // given to the view; not used

    void OnActivated() override;
    // Shows the amount and the objects of the store's state.
    void UpdateDisplay();

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    eng::Routine CounterRoutine();

    std::shared_ptr<EnergyChargeCompleteSignal> chargeCompleteSignal_;
    std::shared_ptr<EnergyConsumedCompleteSignal> consumedCompleteSignal_;
};

}  // namespace economy
