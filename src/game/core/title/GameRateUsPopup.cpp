/*
 * Keeps the "do not ask again" flag and its tick in step, and turns button names into answers for
 * the rate-us service, skipped when there is none.
 */
#include "game/core/title/GameRateUsPopup.h"

namespace game {

void GameRateUsPopup::OnStarted() {
    // Brings the tick in line with the flag's value from the fields.
    SetAskStatus(mAskStatus);
    QuibGenericPopupBase::OnStarted();
}

void GameRateUsPopup::SetAskStatus(bool value) {
    mAskStatus = value;
    if (m_AskTrue) m_AskTrue->SetActive(value);
}

void GameRateUsPopup::Answer(kernel::RateUsDialogResult result, bool never) {
    if (kernel::IRateUsService* service = rateUsService.Get())
        service->DialogResultEvent(result, never, false);
}

void GameRateUsPopup::OnButtonClickWithButtonName(const std::string& key) {
    QuibGenericPopupBase::OnButtonClickWithButtonName(key);
    if (key == "Later") {
        Answer(kernel::RateUsDialogResult::Close, askStatus());
        CloseBtnClick();
    } else if (key == "RateNow") {
        Answer(kernel::RateUsDialogResult::Rate, true);
    } else if (key == "AskMe") {
        // Flipped before it is reported: ticking sends never as true and sets the service
        // inactive, unticking does the reverse.
        SetAskStatus(!askStatus());
        Answer(kernel::RateUsDialogResult::Close, askStatus());
        if (kernel::IRateUsService* service = rateUsService.Get()) service->SetActive(!askStatus());
    }
}

}  // namespace game
