/*
 * Passes a click on to the plugin manager, or ignores it when there is none.
 */
#include "kit/ui/QuibTermsOfUseButton.h"

#include "kit/core/QuibMainController.h"
#include "kit/plugins/QuibPluginManager.h"

namespace kit {

void QuibTermsOfUseButton::OnClick() {
    if (QuibPluginManager* plugins = QuibMainController::PluginManager()) plugins->showTermsOfUse();
}

}  // namespace kit
