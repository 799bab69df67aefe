/*
 * Chooses the logo's sprite once, at start. InitLanguage must run first, as it sets the mLanguage
 * that the choice reads.
 */
#include "kit/localisation/GameLogoUILocalize.h"

#include "kit/localisation/QuibLanguageSetting.h"

namespace kit {

void GameLogoUILocalize::OnStarted() {
    InitLanguage();
    // Japanese, Korean and Russian stay in mLanguage but show the English sprite; only the two
    // Chinese values pick the other one.
    const bool chinese = mLanguage == QuibLanguage::ChineseSimplified ||
                         mLanguage == QuibLanguage::ChineseTraditional;
    if (m_Image) m_Image->sprite = chinese ? m_Chinese : m_English;
}

void GameLogoUILocalize::InitLanguage() {
    // The logo knows five languages; any other device language shows the English logo.
    switch (const QuibLanguage device = QuibLanguageSetting::GetDeviceLanguage()) {
        case QuibLanguage::ChineseSimplified:
        case QuibLanguage::Japanese:
        case QuibLanguage::Korean:
        case QuibLanguage::ChineseTraditional:
        case QuibLanguage::Russia:
            mLanguage = device;
            break;
        default:
            mLanguage = QuibLanguage::English;
            break;
    }
}

}  // namespace kit
