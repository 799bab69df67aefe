#pragma once
// The injected side of a modal panel, beside its AppModalView: from the end of the opening to the
// end of the closing it listens to the back key (newest first, so the front panel answers) and
// closes the panel when it is pressed, and it announces the opening and the closing by the
// panel's name.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "kernel/interfaces/IBackButtonService.h"
#include "kernel/services/ServiceRef.h"
#include "presentation/modals/AppModalView.h"
#include "presentation/modals/ModalSignals.h"
#include "presentation/views/GameView.h"

namespace presentation {

class BaseModalView : public GameView, public kernel::IBackButtonListener {
public:
    // Optional: a panel shown before the start sequence has bound the back key still opens.
    kernel::ServiceRef<kernel::IBackButtonService> backButtonService;
    std::shared_ptr<ModalClosedSignal> modalClosedSignal;
    std::shared_ptr<ModalOpenedSignal> modalOpenedSignal;

    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in.Optional(backButtonService);
        in(modalClosedSignal);
        in(modalOpenedSignal);
    }

    void OnCreated() override;

    // The subscription is always this class's own, whatever a panel declares.
    void SubscribeToBackButtonEvent() final;
    void UnSubscribeFromBackButtonEvent() final;
    bool HandleBackButtonPress() override;

    virtual std::string GetId() const;
    void CloseModalView();

protected:
    virtual void OnModalOpenComplete();
    virtual void OnModalCloseComplete();
    void AddListeners() override;
    void RemoveListeners() override;

    // Owned by the world; null once the panel's object is gone.
    AppModalView* ModalView() const { return _appModalView.Get(); }

private:
    eng::Ref<AppModalView> _appModalView;
    int openSubscription_ = 0;
    int closeSubscription_ = 0;
};

}  // namespace presentation
