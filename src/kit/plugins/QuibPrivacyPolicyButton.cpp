#include "kit/plugins/QuibPrivacyPolicyButton.h"

#include "kit/main/QuibMainController.h"
#include "kit/plugins/QuibPluginManager.h"

namespace kit {

bool QuibPrivacyPolicyButton::OpenPrivacyPolicy() {
    QuibPluginManager* plugins = QuibMainController::PluginManager();
    if (!plugins) return false;
    plugins->showPrivacyPolicy();
    return true;
}

}  // namespace kit
