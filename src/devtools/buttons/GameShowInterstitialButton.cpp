/*
 * Flips the interstitial skip in the kit's shared debug settings and mirrors it in the label.
 * OnRegister shows the stored value and OnClick shows the new one, both through ShowLabel.
 */
#include "devtools/buttons/GameShowInterstitialButton.h"

#include "engine/SceneObject.h"
#include "kit/records/QuibDebugSettingsData.h"

namespace devtools {

void GameShowInterstitialButton::OnRegister() {
    QuibUINormalButton::OnRegister();
    if (!nameText) nameText = Owner()->GetComponentInChildren<eng::Text>(true);
    kit::QuibDebugSettingsData& settings = kit::QuibDebugSettingsData::Instance();
    if (!settings.IsGodModeEnabled()) Owner()->SetActive(false);
    ShowLabel(settings.IsSkipInterstitialEnabled());
}

void GameShowInterstitialButton::OnClick() {
    QuibUINormalButton::OnClick();
    kit::QuibDebugSettingsData& settings = kit::QuibDebugSettingsData::Instance();
    // Asked again on each click, since the hiding in OnRegister reflects the mode only at that
    // moment.
    if (!settings.IsGodModeEnabled()) return;
    const bool skip = !settings.IsSkipInterstitialEnabled();
    settings.SetIsSkipInterstitialEnabled(skip);
    ShowLabel(skip);
}

void GameShowInterstitialButton::ShowLabel(bool skipping) {
    // The label is the inverse of the flag: skipping true reads "Show Interstitial:false".
    if (nameText) nameText->text = skipping ? "Show Interstitial:false" : "Show Interstitial:true";
}

}  // namespace devtools
