#pragma once
// The social network's login button, a main view on a scene object with a button. Its look is
// decided once at registration: before a login it stays as it is; after one it hides (or, when
// not hiding, stops answering). A click logs in unless the player is logged in and the stored
// account is the network's. OnClick is bound in content.
#include <memory>

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "kernel/interfaces/ISocialServices.h"
#include "online/connection/OnlineTypes.h"
#include "online/social/SocialStateModel.h"
#include "presentation/views/MainView.h"

namespace online {

class FacebookLoginButtonView : public presentation::MainView {
public:
    bool HideAfterLogin = true;
    bool DisableAfterLogin = false;
    std::shared_ptr<kernel::ISocialNetworkService> socialNetwork;
    std::shared_ptr<SocialStateModel> socialStateModel;

    template <class V>
    void Fields(V& v) {
        v("HideAfterLogin", HideAfterLogin);
        v("DisableAfterLogin", DisableAfterLogin);
    }
    template <class I>
    void Inject(I& in) {
        MainView::Inject(in);
        in(socialNetwork);
        in(socialStateModel);
    }

    void Login();
    void OnLogin(SocialNetwork network);
    [[nodiscard]] bool IsLoggedInAndVerified();

protected:
    void OnRegister() override;
    virtual void UpdateUIBeforeLogin() {}
    virtual void UpdateUIAfterLogin();

private:
    eng::Ref<eng::Button> button_;
    // Nothing in this build reports a login to the button, so it reads false.
    bool _isLoggedIn = false;
};

}  // namespace online
