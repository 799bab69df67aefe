#pragma once
// The ad gate that stands in until the publishing layer's one is placed: it refuses every
// interstitial at once and never has a video.
#include "engine/Behaviour.h"
#include "kit/ads/IQuibAdsControl.h"

namespace kit {

class NullQuibAdsControl : public eng::Behaviour, public IQuibAdsControl {
public:
    eng::Routine ShowInterstitial(std::function<void()> onShown,
                                  std::function<void()> onDone) override;
    bool RVReady() override { return false; }
    bool IsRVRequesting() override { return false; }
    bool RequesetRV(IQuibLockableStateControl* /*control*/) override { return false; }
};

}  // namespace kit
