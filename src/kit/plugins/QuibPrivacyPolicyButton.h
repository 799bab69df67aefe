#pragma once
// Opens the privacy-policy page through the plug-in manager; its click reaches no scene or popup.
#include "kit/ui/QuibUINormalButton.h"

namespace kit {

class QuibPrivacyPolicyButton : public QuibUINormalButton {
public:
    // The page, through the main controller's plug-in manager; false (nothing opened) without one.
    static bool OpenPrivacyPolicy();

protected:
    void OnClick() override { (void)OpenPrivacyPolicy(); }
};

}  // namespace kit
