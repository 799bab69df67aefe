/*
 * Looks the plug-in manager up on each click; without one the click does nothing.
 */
#include "kit/plugins/QuibTermsOfUseButton.h"

#include "kit/core/QuibMainHolder.h"
#include "kit/plugins/QuibPluginManager.h"

namespace kit {

void QuibTermsOfUseButton::OnClick() {
    if (QuibPluginManager* plugins = QuibMainHolder::PluginManager()) plugins->showTermsOfUse();
}

}  // namespace kit
