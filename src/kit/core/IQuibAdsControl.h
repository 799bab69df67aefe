#pragma once
// The kit's ad gate, a component of the main controller's template: interstitials between scenes
// and rewarded videos for lockable items. The publishing layer implements it.
#include <functional>

#include "engine/Routine.h"

namespace kit {

class IQuibLockableStateControl;

class IQuibAdsControl {
public:
    virtual ~IQuibAdsControl() = default;
    // A routine run by the caller on its own object: onShown when an interstitial showed, then
    // onDone once it is over; onDone at once when the gate refuses. onDone comes exactly once.
    virtual eng::Routine ShowInterstitial(std::function<void()> onShown,
                                          std::function<void()> onDone) = 0;
    virtual bool RVReady() = 0;
    virtual bool IsRVRequesting() = 0;
    // False when refused (no video ready, or a request pending).
    virtual bool RequesetRV(IQuibLockableStateControl* control) = 0;
};

}  // namespace kit
