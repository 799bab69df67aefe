#pragma once
// Listens to the back key for the IBackButtonOwner on its object, from the start point set in the
// template: registration, the first frame, or one frame after it. The key passes on to the next
// listener while the owner does not take it.
#include <cstdint>

#include "engine/Ref.h"
#include "kernel/interfaces/IBackButtonService.h"
#include "kernel/services/ServiceRef.h"
#include "kit/core/IBackButtonOwner.h"
#include "presentation/views/GameView.h"

namespace kit {

class BackButtonListenHelper : public presentation::GameView, public kernel::IBackButtonListener {
public:
    enum class ListenStartPoint : int32_t { OnRegister = 0, OnStart = 1, AfterStart = 2 };

    kernel::ServiceRef<kernel::IBackButtonService> BackButtonService;

    template <class V>
    void Fields(V& v) {
        v("_listenStartPoint", _listenStartPoint);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in.Optional(BackButtonService);
    }

    // The owner component on this object, or null.
    IBackButtonOwner* BackButtonOwner();
    bool IsListening() const { return _isListening; }

    void OnStarted() override;
    void RegisterListener(ListenStartPoint startPoint);
    void UnRegisterListener();
    bool IsBackButtonHeld();
    void TriggerCloseButton();

    void SubscribeToBackButtonEvent() override;
    void UnSubscribeFromBackButtonEvent() override;
    bool HandleBackButtonPress() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    ListenStartPoint _listenStartPoint = ListenStartPoint::OnRegister;
    bool _isListening = false;
};

}  // namespace kit
