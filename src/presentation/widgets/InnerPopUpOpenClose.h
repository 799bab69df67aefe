#pragma once
// An inner panel opened and closed by its animator ("openPanel", "closePanel"), with an optional
// mask shown while it is open; with `hideHudElements` it asks the HUD to hide meanwhile. A view of
// the container: it is injected only under an object that holds a context, and without one it
// sends nothing.
#include <memory>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "platform/ioc/View.h"
#include "presentation/widgets/InnerPopUpHideHudElementsSignal.h"

namespace presentation {

class InnerPopUpOpenClose : public ioc::View {
public:
    static constexpr const char* kOpenTrigger = "openPanel";
    static constexpr const char* kCloseTrigger = "closePanel";

    eng::Ref<eng::SceneObject> maskObject;
    bool hideHudElements = false;
    std::shared_ptr<InnerPopUpHideHudElementsSignal> hideHudElementsSignal;

    template <class V>
    void Fields(V& v) {
        v("maskObject", maskObject);
        v("hideHudElements", hideHudElements);
    }
    template <class I>
    void Inject(I& in) {
        in(hideHudElementsSignal);
    }

    void OnCreated() override;
    void OpenPanel() { Show(kOpenTrigger, true); }
    void ClosePanel() { Show(kCloseTrigger, false); }

private:
    void Show(const char* trigger, bool open);

    eng::Ref<eng::Animator> _animator;
};

}  // namespace presentation
