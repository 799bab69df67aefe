#pragma once
// The framework's more-apps button: visible (or interactable) only while the stand is ready. It
// re-checks a few times after it registers, again whenever another location closes, and shows
// itself at once when the application comes back with a connection. A main view; the click comes
// from the button on its own object.
#include <memory>

#include "engine/Routine.h"
#include "kernel/interfaces/ILocationManager.h"
#include "kernel/interfaces/INetworkStatus.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/views/MainView.h"
#include "publishing/ads/AdSignals.h"

namespace publishing {

class MoreAppsButtonView : public presentation::MainView {
public:
    bool hideIfNotReady = true;
    float checkShowAvailabilityLoopLength = 2;
    bool keepChecking = true;
    int maxRefreshAttempts = 3;

    std::shared_ptr<RequestAppShelfSignal> requestAppShelfSignal;
    std::shared_ptr<presentation::SoundManager> soundManager;
    std::shared_ptr<kernel::INetworkStatus> networkCheck;
    std::shared_ptr<kernel::ILocationManager> locationManager;
    std::shared_ptr<kernel::LocationClosedSignal> locationClosedSignal;

    template <class V>
    void Fields(V& v) {
        v("hideIfNotReady", hideIfNotReady);
        v("checkShowAvailabilityLoopLength", checkShowAvailabilityLoopLength);
    }
    template <class I>
    void Inject(I& in) {
        MainView::Inject(in);
        in(requestAppShelfSignal);
        in.Optional(soundManager);
        in(networkCheck);
        in(locationManager);
        in(locationClosedSignal);
    }

    void RefreshButtonVisibility();
    void SetVisible(bool visible);
    void OnClick();
    void OnLocationClosed(const kernel::LocationResult& result);
    void OnAppFocus(bool focused) override;
    void OnAppPaused(bool paused) override;
    void OnDestroyed() override;

    [[nodiscard]] bool IsVisible() const;

protected:
    void OnRegister() override;

private:
    eng::Routine Recheck();
    void ShowIfOnline();
    void SetInteractable(bool interactable);
};

}  // namespace publishing
