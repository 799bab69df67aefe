#pragma once
// One interstitial request: the location (null: "sceneTransitions") is opened without waiting,
// and the request raises InterstitialShownSignal once and then InterstitialDoneSignal once. A
// location that is not ready, or no age known yet, raises both at once with a failed result and
// opens no handle: a handle that never answers (the null manager's) would hold the command, and
// the scene switch waiting on it, for ever.
#include <memory>

#include "kernel/interfaces/IAudience.h"
#include "kernel/interfaces/ILocationManager.h"
#include "platform/ioc/Command.h"
#include "publishing/ads/AdSignals.h"

namespace publishing {

class ShowInterstitialCommand : public ioc::Command {
public:
    const kernel::ApplicationLocation* location = nullptr;  // the signal's payload
    std::shared_ptr<kernel::ILocationManager> locationManager;
    std::shared_ptr<InterstitialShownSignal> interstitialShownSignal;
    std::shared_ptr<InterstitialDoneSignal> interstitialDoneSignal;
    std::shared_ptr<kernel::IAudience> audience;

    template <class I>
    void Inject(I& in) {
        in.Optional(location);
        in(locationManager);
        in(interstitialShownSignal);
        in(interstitialDoneSignal);
        in.Optional(audience);
    }

    void Execute() override;
    void OnInterstitialShowResult(const kernel::LocationResult& result);
    void OnInterstitialCloseResult(const kernel::LocationResult& result);

private:
    std::shared_ptr<kernel::IPopupHandle> handle_;
};

}  // namespace publishing
