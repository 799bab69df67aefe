#pragma once
// The request buttons. SendRequestView sends one type of request to the friends it is given and
// shows whether the first of them already has an open one from this player (the rule
// RequestsManager::SendRequest applies). InviteFriendsButtonView opens the social network's
// invite dialog, or its login first. Their OnClick is bound in content.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "kernel/interfaces/ISocialServices.h"
#include "online/network/NetworkCheck.h"
#include "online/requests/RequestsManager.h"
#include "presentation/views/MainView.h"

namespace online {

class SendRequestView : public presentation::MainView {
public:
    template <class V>
    void Fields(V& v) {
        v("sendRequestButton", sendRequestButton);
        v("requestSent", requestSent);
        v("requestAvailable", requestAvailable);
        v("requestType", requestType);
    }
    template <class I>
    void Inject(I& in) {
        MainView::Inject(in);
        in(requestManager);
        in(networkCheck);
        in(socialService);
    }

    void OnClick();

    std::shared_ptr<RequestsManager> requestManager;
    std::shared_ptr<NetworkCheck> networkCheck;
    std::shared_ptr<kernel::ISocialService> socialService;
    eng::Ref<eng::Button> sendRequestButton;
    std::shared_ptr<eng::Sprite> requestSent;
    std::shared_ptr<eng::Sprite> requestAvailable;
    RequestType requestType = RequestType::invite;
    std::vector<std::string> friendID;  // set by whoever places the view

protected:
    void OnRegister() override;

private:
    bool AlreadySent();
    void ShowButton(bool available);
};

class InviteFriendsButtonView : public presentation::GameView {
public:
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(socialNetwork);
    }
    void OnClick();

    std::shared_ptr<kernel::ISocialNetworkService> socialNetwork;
};

}  // namespace online
