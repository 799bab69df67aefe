/*
 * Builds a general dialog around the result text; the success flag plays no part in what is shown.
 */
#include "online/social/SocialNetworkAppRequestResultCommand.h"

namespace online {

void SocialNetworkAppRequestResultCommand::ShowAppRequestDialog(
    kernel::IGeneralDialogService& dialogs) const {
    kernel::GeneralDialogData dialog;
    dialog.title = "Notification";
    dialog.message = result;
    dialog.hasCloseButton = true;
    (void)dialogs.Show(dialog, true, false, false);
}

}  // namespace online
