#pragma once
// Base of the full-screen layers that take the device back key while they are shown (the intro,
// the contest's competitor board, replays and their pause layer). An inactive layer lets the key
// pass to the listener below it; during a scene switch (touch off) every layer swallows it.
#include "kernel/interfaces/IBackButtonService.h"
#include "kernel/services/ServiceRef.h"
#include "presentation/views/GameView.h"

namespace game {

class GameBackView : public presentation::GameView, public kernel::IBackButtonListener {
public:
    kernel::ServiceRef<kernel::IBackButtonService> backButtonService;

    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in.Optional(backButtonService);
    }

    void SubscribeToBackButtonEvent() override;
    void UnSubscribeFromBackButtonEvent() override;
    bool HandleBackButtonPress() override { return OnBackButtonPress(); }

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    virtual bool OnBackButtonPress();
    virtual void OnBackButtonClick() {}
};

}  // namespace game
