#pragma once
// The bone puzzle's close button: a click, or the device back key while the puzzle is open, runs
// the popup's close.
#include <functional>

#include "engine/ui/PointerEvents.h"
#include "kernel/interfaces/IBackButtonService.h"
#include "kernel/services/ServiceRef.h"
#include "presentation/views/GameView.h"

namespace game::clinic {

class ClinicCloseBoneGameView : public presentation::GameView,
                                public kernel::IBackButtonListener,
                                public eng::PointerDownHandler,
                                public eng::PointerClickHandler,
                                public eng::PointerUpHandler {
public:
    kernel::ServiceRef<kernel::IBackButtonService> backButtonService;
    std::function<void()> OnCloseButtonClick;

    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in.Optional(backButtonService);
    }

    void OnActivated() override;
    void OnDeactivated() override;
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerClick(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;
    void SubscribeToBackButtonEvent() override;
    void UnSubscribeFromBackButtonEvent() override;
    // False (the key goes on) while the puzzle is hidden.
    bool HandleBackButtonPress() override;
    void BackButtonClick();
};

}  // namespace game::clinic
