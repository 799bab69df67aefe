/*
 * Feeds the energy display from two sides: a routine rewrites the countdown every second, and the
 * charge and consumption signals redraw the amount and the scene objects. Asking the service for
 * the time left can itself charge energy and dispatch the charge signal, which is how the amount
 * follows the countdown without the routine redrawing it.
 */
#include "economy/energy/EnergyCounterView.h"

#include "economy/ObjectLists.h"

namespace economy {

void EnergyCounterView::OnActivated() {
    MainView::OnActivated();
    if (!energySystemService) return;  // not registered yet: the start shows it
    if (logger) logger->Log(Tag(), "Updating energy display and restarting the counter");
    UpdateDisplay();
    StartRoutine(CounterRoutine());
}

eng::Routine EnergyCounterView::CounterRoutine() {
    while (energySystemService) {
        // Read before the time is asked for: if that call fills the store, this pass still writes
        // a time and the next one writes "Full". While the store is full, the service is not asked
        // at all.
        const bool full = energySystemService->EnergyAmount() == energySystemService->MaxEnergy();
        const std::string text = full ? kFullText : energySystemService->TimeLeftUntilNextCharge();
        if (timerCounter) timerCounter->text = text;
        co_yield eng::Seconds{1};
    }
}

void EnergyCounterView::UpdateDisplay() {
    if (!energySystemService) return;
    const int32_t amount = energySystemService->EnergyAmount();
    const int32_t max = energySystemService->MaxEnergy();
    if (energyCounter) energyCounter->text = std::to_string(amount);
    if (amount == 0) {
        SetAllActive(fullEnergyList, false);
        SetAllActive(partialEnergyList, false);
        SetAllActive(emptyEnergyList, true);
    }
    // A maximum of 0 is empty and full at once: the full state is shown last and stays.
    if (amount == max) {
        if (timerCounter) timerCounter->text = kFullText;
        SetAllActive(fullEnergyList, true);
        SetAllActive(partialEnergyList, false);
        SetAllActive(emptyEnergyList, false);
    }
    if (amount != 0 && amount != max) {
        SetAllActive(partialEnergyList, true);
        SetAllActive(fullEnergyList, false);
        SetAllActive(emptyEnergyList, false);
    }
}

void EnergyCounterView::AddListeners() {
    // The view is passed as the owner, which is the handle RemoveListeners uses to drop these
    // lambdas; they capture this.
    chargeCompleteSignal_->AddListener([this] { UpdateDisplay(); }, this);
    consumedCompleteSignal_->AddListener([this] { UpdateDisplay(); }, this);
}

void EnergyCounterView::RemoveListeners() {
    chargeCompleteSignal_->RemoveListeners(this);
    consumedCompleteSignal_->RemoveListeners(this);
}

}  // namespace economy
