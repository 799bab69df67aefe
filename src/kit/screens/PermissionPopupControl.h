#pragma once
// The kit popup inside the alert template: it closes itself on either alert button and answers
// the back key with a click on its default button (only while touch is on; the key counts as
// handled either way).
#include "engine/Ref.h"
#include "kit/screens/QuibGenericPopupBase.h"
#include "kit/ui/QuibUINormalButton.h"

namespace kit {

class PermissionPopupControl : public QuibGenericPopupBase {
public:
    static constexpr const char* kButtonOne = "ShowAlertViewOne";
    static constexpr const char* kButtonTwo = "ShowAlertViewTwo";

    eng::Ref<QuibUINormalButton> defaultButton;

    template <class V>
    void Fields(V& v) {
        QuibGenericPopupBase::Fields(v);
        v("defaultButton", defaultButton);
    }

protected:
    bool OnBackButtonPress() override;
    void OnButtonClickWithButtonName(const std::string& buttonName) override;
};

}  // namespace kit
