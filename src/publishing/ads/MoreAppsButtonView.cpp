/*
 * Keeps a button in step with the readiness of the MoreApps location. Registration, the Recheck
 * routine and the closing of other locations go through RefreshButtonVisibility, while regained
 * focus and resuming go through ShowIfOnline, which looks at the connection and not at readiness.
 * Hiding works through a CanvasGroup, so the object itself stays active.
 */
#include "publishing/ads/MoreAppsButtonView.h"

#include "engine/Console.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "presentation/sound/SoundMapping.h"

namespace publishing {

void MoreAppsButtonView::OnRegister() {
    MainView::OnRegister();
    if (eng::Button* button = Owner()->GetComponent<eng::Button>())
        button->onClick.AddListener([this] { OnClick(); });
    RefreshButtonVisibility();
    if (checkShowAvailabilityLoopLength > 0) StartRoutine(Recheck());
    locationClosedSignal->AddListener(this, &MoreAppsButtonView::OnLocationClosed);
}

void MoreAppsButtonView::OnDestroyed() {
    keepChecking = false;
    if (locationClosedSignal) locationClosedSignal->RemoveListeners(this);
    MainView::OnDestroyed();
}

eng::Routine MoreAppsButtonView::Recheck() {
    int attempts = 0;
    while (keepChecking) {
        co_yield eng::Seconds{checkShowAvailabilityLoopLength};
        RefreshButtonVisibility();
        // The limit is tested after the count goes up: with maxRefreshAttempts at 3 the loop ends
        // on the fourth refresh, about 8 seconds after registering at the default 2 second step.
        if (++attempts > maxRefreshAttempts) keepChecking = false;
    }
}

void MoreAppsButtonView::RefreshButtonVisibility() {
    if (locationManager->IsReady(kernel::ApplicationLocation::MoreApps)) {
        SetVisible(true);
        SetInteractable(true);
    } else if (hideIfNotReady) {
        // Hiding leaves interactable as it was, and the branch below leaves the alpha as it was;
        // the ready branch sets both.
        SetVisible(false);
        eng::Console::Log("MoreAppsButtonView - Hiding more apps since it is not ready");
    } else {
        SetInteractable(false);
        eng::Console::Log(
            "MoreAppsButtonView - More apps set to non-interactable since it is not ready");
    }
}

void MoreAppsButtonView::SetVisible(bool visible) {
    eng::CanvasGroup* group = Owner()->GetComponent<eng::CanvasGroup>();
    // The group is added on first need; until then IsVisible counts the button as visible.
    if (!group) group = Owner()->AddComponent<eng::CanvasGroup>();
    group->alpha = visible ? 1.0f : 0.0f;
    // An invisible group would still catch taps, so raycasts follow the alpha.
    group->blocksRaycasts = visible;
}

bool MoreAppsButtonView::IsVisible() const {
    const eng::CanvasGroup* group = Owner()->GetComponent<eng::CanvasGroup>();
    return !group || group->alpha > 0;
}

void MoreAppsButtonView::SetInteractable(bool interactable) {
    if (eng::Button* button = Owner()->GetComponent<eng::Button>())
        button->interactable = interactable;
}

void MoreAppsButtonView::OnLocationClosed(const kernel::LocationResult& result) {
    const std::string name = result.location ? result.location->Name() : std::string();
    eng::Console::Log("MoreAppsButtonView.OnLocationClosed " + name +
                      " - Refreshing more apps button visibility");
    // Locations are compared by pointer. A result without a location also refreshes.
    if (result.location != kernel::ApplicationLocation::MoreApps) RefreshButtonVisibility();
}

void MoreAppsButtonView::ShowIfOnline() {
    if (!networkCheck || !networkCheck->HasInternetConnection()) return;
    SetVisible(true);
    SetInteractable(true);
}

void MoreAppsButtonView::OnAppFocus(bool focused) {
    if (focused) ShowIfOnline();
}

void MoreAppsButtonView::OnAppPaused(bool paused) {
    if (!paused) ShowIfOnline();
}

void MoreAppsButtonView::OnClick() {
    // The sound manager is an optional injection; without it the click is silent but still opens
    // the request.
    if (soundManager)
        soundManager->PlaySound(presentation::SoundMapping::Map().GeneralButtonClick,
                                presentation::SoundLayer::Main);
    requestAppShelfSignal->Dispatch();
}

}  // namespace publishing
