/*
 * Shows the button group of the running platform and turns button clicks into games-service
 * screens. OnStarted runs InitStatus, which settles visibility. Clicks arrive through
 * uiButtonClickSignal between AddListeners and RemoveListeners and are matched by button key.
 */
#include "game/core/common/GameCenter.h"

#include "engine/App.h"
#include "kernel/interfaces/IGcGpgsService.h"
#include "kit/ui/QuibUINormalButton.h"

namespace game {

void GameCenter::OnStarted() {
    GameView::OnStarted();
    InitStatus();
}

void GameCenter::InitStatus() {
    for (const eng::Ref<eng::SceneObject>* group : {&GameCenterIOS, &GameCenterGP})
        if (*group) (*group)->SetActive(false);
    // Both groups were hidden above, so a refusal here, or any other platform, leaves neither
    // showing.
    if (!kernel::IGcGpgsService::Current().IsGcGpgsAllowed()) return;
    const std::string& platform = eng::App::Platform();
    if (platform == "Android" && GameCenterGP) GameCenterGP->SetActive(true);
    if (platform == "IPhonePlayer" && GameCenterIOS) GameCenterIOS->SetActive(true);
}

void GameCenter::OnUIButtonClick(kit::QuibUINormalButton* button) {
    // Only buttons identified by key can match; those using an id are ignored, as are clicks while
    // this object is inactive.
    if (!button || !Owner()->ActiveInHierarchy() || button->UseButtonID()) return;
    OnButtonClickWithButtonName(button->ButtonKey());
}

void GameCenter::OnButtonClickWithButtonName(const std::string& buttonName) {
    if (buttonName == LEADERBOARD_BUTTON) kernel::IGcGpgsService::Current().ShowLeaderboard();
    if (buttonName == ACHIEVEMENTS_BUTTON) kernel::IGcGpgsService::Current().ShowAchievements();
}

void GameCenter::AddListeners() {
    GameView::AddListeners();
    uiButtonClickSignal->AddListener(this, &GameCenter::OnUIButtonClick);
}

void GameCenter::RemoveListeners() {
    uiButtonClickSignal->RemoveListeners(this);
    GameView::RemoveListeners();
}

}  // namespace game
