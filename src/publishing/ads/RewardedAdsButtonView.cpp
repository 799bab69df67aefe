/*
 * Sets the button's availability once, at registration, and turns each click into a rewarded-ad
 * request carrying the configured reward.
 */
#include "publishing/ads/RewardedAdsButtonView.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "presentation/sound/SoundMapping.h"

namespace publishing {

void RewardedAdsButtonView::OnRegister() {
    MainView::OnRegister();
    eng::Button* button = Owner()->GetComponent<eng::Button>();
    if (button) button->onClick.AddListener([this] { OnClick(); });
    // Readiness is read only here, after the listener is attached.
    if (rewardedAds->IsAdReady()) return;
    if (hideIfNoVideosAvalable) {
        Owner()->SetActive(false);
    } else if (button) {
        button->interactable = false;
    }
}

void RewardedAdsButtonView::OnClick() {
    // The sound manager is injected as optional, so a click without one still sends the request.
    if (soundManager)
        soundManager->PlaySound(presentation::SoundMapping::Map().GeneralButtonClick,
                                presentation::SoundLayer::Main);
    requestRewardedAdsSignal->Dispatch(economy::GameElementData(rewardType, key, amount));
}

}  // namespace publishing
