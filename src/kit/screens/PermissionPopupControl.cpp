/*
 * Closes the alert popup from either alert button or the back key by way of the base's
 * CloseBtnClick.
 */
#include "kit/screens/PermissionPopupControl.h"

#include "kit/core/QuibMainHolder.h"
#include "kit/core/QuibRoot.h"

namespace kit {

bool PermissionPopupControl::OnBackButtonPress() {
    if (QuibMainHolder::TouchEnable()) {
        if (auto signal = QuibRoot::GetInstance<QuibUIButtonClickSignal>())
            signal->Dispatch(defaultButton.Get());
        // If the dispatch has already led to CloseBtnClick, closing_ makes this call do nothing.
        CloseBtnClick();
    }
    return true;
}

void PermissionPopupControl::OnButtonClickWithButtonName(const std::string& buttonName) {
    if (buttonName == kButtonOne || buttonName == kButtonTwo) CloseBtnClick();
}

}  // namespace kit
