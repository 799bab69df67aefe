#pragma once
// The answer to an app request sent to friends. Nothing is done with it; ShowAppRequestDialog
// shows the result text in the general dialog.
#include <memory>
#include <string>

#include "kernel/interfaces/IGeneralDialogService.h"
#include "platform/ioc/Command.h"

namespace online {

class SocialNetworkAppRequestResultCommand : public ioc::Command {
public:
    template <class I>
    void Inject(I& in) {
        in(succeeded);
        in(result);
    }
    void Execute() override {}
    // A "Notification" dialog with the result as its message and only the close button.
    void ShowAppRequestDialog(kernel::IGeneralDialogService& dialogs) const;

    bool succeeded = false;
    std::string result;
};

}  // namespace online
