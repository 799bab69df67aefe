#pragma once
// Stores the e-mail address the social network gave in the social state.
#include <memory>
#include <string>

#include "online/social/SocialStateModel.h"
#include "platform/ioc/Command.h"

namespace online {

class SocialNetworkUserEmailReadyCommand : public ioc::Command {
public:
    template <class I>
    void Inject(I& in) {
        in(email);
        in(socialStateModel);
    }
    void Execute() override { (void)socialStateModel->SetEmail(email); }

    std::string email;
    std::shared_ptr<SocialStateModel> socialStateModel;
};

}  // namespace online
