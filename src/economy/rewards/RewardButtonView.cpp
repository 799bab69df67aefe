/*
 * Asks for fresh server time when the app resumes; going into pause, or having no clock, does
 * nothing.
 */
#include "economy/rewards/RewardButtonView.h"

#include "foundation/log/CoreLogger.h"

namespace economy {

void RewardButtonView::OnAppPaused(bool paused) {
    if (paused || !serverTime_) return;
    foundation::CoreLogger::LogInfo("RewardButtonView",
                                    "RewardButtonView - Requesting refresh of server time");
    serverTime_->Refresh();
}

}  // namespace economy
