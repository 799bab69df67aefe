#include "kit/plugins/QuibTermsOfUseButton.h"

#include "kit/main/QuibMainController.h"
#include "kit/plugins/QuibPluginManager.h"

namespace kit {

void QuibTermsOfUseButton::OnClick() {
    if (QuibPluginManager* plugins = QuibMainController::PluginManager()) plugins->showTermsOfUse();
}

}  // namespace kit
