/*
 * Ends an interstitial request without showing one, calling onDone but not onShown.
 */
#include "kit/ads/NullQuibAdsControl.h"

namespace kit {

eng::Routine NullQuibAdsControl::ShowInterstitial(std::function<void()> /*onShown*/,
                                                  std::function<void()> onDone) {
    // Calling an empty std::function would throw, so onDone may be left empty.
    if (onDone) onDone();
    co_return;
}

}  // namespace kit
