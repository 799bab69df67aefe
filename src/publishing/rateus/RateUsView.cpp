/*
 * Records the time when the dialog registers, and turns its three buttons into one Answer() call
 * that informs the rate-us service before closing the popup.
 */
#include "publishing/rateus/RateUsView.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "presentation/modals/AppModalView.h"
#include "publishing/rateus/YoxaRateUsService.h"

namespace publishing {

void RateUsView::OnRegister() {
    MainView::OnRegister();
    (void)rateUsStateModel->SetLastDisplayed(eng::WallClock::FormatUtc(eng::WallClock::Now()));
}

void RateUsView::Answer(kernel::RateUsDialogResult result, bool never) {
    rateUsService->DialogResultEvent(result, never, false);
    // Without an enclosing AppModalView the answer still counts and nothing is closed.
    if (auto* modal = Owner()->GetComponentInParent<presentation::AppModalView>()) modal->Close();
}

void RateUsView::OnClose() {
    // A dialog without the toggle counts as never being off.
    Answer(kernel::RateUsDialogResult::Close, NeverShowToggle && NeverShowToggle->IsOn());
}

void RateUsView::OnLaterClicked() {
    Answer(kernel::RateUsDialogResult::Later, NeverShowToggle && NeverShowToggle->IsOn());
}

void RateUsView::OnRateUsClicked() { Answer(kernel::RateUsDialogResult::Rate, true); }

}  // namespace publishing
