/*
 * Reaches the plug-in manager through the main holder at each click, so a missing manager gives
 * false, not a crash.
 */
#include "kit/plugins/QuibPrivacyPolicyButton.h"

#include "kit/core/QuibMainHolder.h"
#include "kit/plugins/QuibPluginManager.h"

namespace kit {

bool QuibPrivacyPolicyButton::OpenPrivacyPolicy() {
    QuibPluginManager* plugins = QuibMainHolder::PluginManager();
    if (!plugins) return false;
    plugins->showPrivacyPolicy();
    return true;
}

}  // namespace kit
