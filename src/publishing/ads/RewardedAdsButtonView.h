#pragma once
// A button that asks for one rewarded video for its reward (type, key, amount). When no video is
// ready as it registers it is hidden (`hideIfNoVideosAvalable`) or made non-interactable, and it
// stays so. A main view; the click comes from the button on its own object.
#include <memory>
#include <string>

#include "economy/elements/GameElementData.h"
#include "kernel/interfaces/IAdServices.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/views/MainView.h"
#include "publishing/ads/AdSignals.h"

namespace publishing {

class RewardedAdsButtonView : public presentation::MainView {
public:
    economy::GameElementType rewardType = economy::GameElementType::Currency;
    std::string key;
    int32_t amount = 1;
    bool hideIfNoVideosAvalable = false;
    std::shared_ptr<kernel::IRewardedAds> rewardedAds;
    std::shared_ptr<RequestRewardedAdsSignal> requestRewardedAdsSignal;
    std::shared_ptr<presentation::SoundManager> soundManager;

    template <class V>
    void Fields(V& v) {
        v("rewardType", rewardType);
        v("key", key);
        v("amount", amount);
        v("hideIfNoVideosAvalable", hideIfNoVideosAvalable);
    }
    template <class I>
    void Inject(I& in) {
        MainView::Inject(in);
        in(rewardedAds);
        in(requestRewardedAdsSignal);
        in.Optional(soundManager);
    }

    void OnClick();

protected:
    void OnRegister() override;
};

}  // namespace publishing
