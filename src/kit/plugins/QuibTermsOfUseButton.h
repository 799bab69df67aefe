#pragma once
// Opens the terms-of-use page through the plug-in manager; its click reaches no scene or popup.
#include "kit/ui/QuibUINormalButton.h"

namespace kit {

class QuibTermsOfUseButton : public QuibUINormalButton {
protected:
    void OnClick() override;
};

}  // namespace kit
