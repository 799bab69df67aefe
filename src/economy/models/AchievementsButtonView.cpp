/*
 * Only dispatches the request, from the action handed to Click.
 */
#include "economy/models/AchievementsButtonView.h"

namespace economy {

void AchievementsButtonView::OnClick() {
    Click("AchievementsButton", [this] { requestShowAchievementsSignal->Dispatch(); });
}

}  // namespace economy
