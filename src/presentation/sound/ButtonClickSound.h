#pragma once
// The injected form of the click-sound hooks: a view of the container, hooked to its object's
// button or event trigger after the view's own creation step.
#include "engine/ui/PointerEvents.h"
#include "platform/ioc/View.h"

namespace presentation {

class ButtonClickSound : public ioc::View {
public:
    void OnCreated() override;
    virtual void OnClickButton() {}
    virtual void OnClickTrigger(const eng::PointerEvent&) {}
    virtual void DoOnClick() {}
};

}  // namespace presentation
