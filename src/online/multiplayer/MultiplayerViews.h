#pragma once
// The real-time multiplayer's signals and buttons. Nothing binds or answers the signals yet, so
// the buttons reach nothing; TurnedBasedMatchManager is an empty placeholder of the turn-based
// side.
#include <memory>

#include "online/network/NetworkCheck.h"
#include "platform/ioc/Signal.h"
#include "presentation/views/GameView.h"
#include "presentation/views/MainView.h"

namespace online {

class RequestMultiplayerMatchSignal : public ioc::Signal<> {};
class RequestMultiplayerQuickMatchSignal : public ioc::Signal<> {};
class RequestMultiplayerInviteSignal : public ioc::Signal<> {};
class RequestMultiplayerWaitingRoomSignal : public ioc::Signal<> {};
class RequestMatchStartSignal : public ioc::Signal<> {};

// Asks for a match when there is a connection, else shows the no-connection dialog.
class MultiplayerButtonView : public presentation::MainView {
public:
    template <class I>
    void Inject(I& in) {
        MainView::Inject(in);
        in(requestMultiplayerMatchSignal);
        in(networkCheck);
    }
    void OnClick();

    std::shared_ptr<RequestMultiplayerMatchSignal> requestMultiplayerMatchSignal;
    std::shared_ptr<NetworkCheck> networkCheck;
};

class AndroidMultiplayerView : public presentation::GameView {
public:
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(multiplayerQuickMatch);
        in(multiplayerInvite);
        in(multiplayerWaitForInvite);
    }
    void OnQuickMatchClick() { multiplayerQuickMatch->Dispatch(); }
    void OnInviteClick() { multiplayerInvite->Dispatch(); }
    void OnWaitingForInviteClick() { multiplayerWaitForInvite->Dispatch(); }

    std::shared_ptr<RequestMultiplayerQuickMatchSignal> multiplayerQuickMatch;
    std::shared_ptr<RequestMultiplayerInviteSignal> multiplayerInvite;
    std::shared_ptr<RequestMultiplayerWaitingRoomSignal> multiplayerWaitForInvite;
};

class TurnedBasedMatchManager {
public:
    TurnedBasedMatchManager() = default;
};

}  // namespace online
