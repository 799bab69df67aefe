#pragma once
// The canvas component under the kernel object that holds the modals' shared mask: a full-screen
// blocker whose event trigger reports taps on it.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "kernel/tasks/Event.h"
#include "presentation/modals/IModalsCanvas.h"

namespace presentation {

class ModalsCanvas : public eng::Behaviour, public IModalsCanvas {
public:
    eng::Ref<eng::SceneObject> mask;

    template <class V>
    void Fields(V& v) {
        v("mask", mask);
    }

    int AddMaskClickHandler(std::function<void()> handler) override {
        return MaskClickEvent.Subscribe(std::move(handler));
    }
    void RemoveMaskClickHandler(int id) override { MaskClickEvent.Unsubscribe(id); }
    void ShowMask() override;
    void HideMask() override;

    void OnCreated() override;
    void OnMaskClick();

    kernel::Event<> MaskClickEvent;
};

}  // namespace presentation
