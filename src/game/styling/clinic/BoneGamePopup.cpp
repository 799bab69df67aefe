/*
 * Opens and closes the puzzle panel by scaling it, and on closing reports to the clinic data and
 * the drag signal. ShowPopup deals the board; once solved, the board calls DelayClose, which ends
 * in the same HidePopup as the close button.
 */
#include "game/styling/clinic/BoneGamePopup.h"

#include "kit/base/QuibWait.h"
#include "platform/tween/Tweener.h"

namespace game::clinic {

void BoneGamePopup::OnStarted() {
    GameView::OnStarted();
    if (closeButton) closeButton->OnCloseButtonClick = [this] { HidePopup(); };
}

void BoneGamePopup::ShowPopup() {
    Owner()->SetActive(true);
    if (mainPanel) {
        tween::Tweener& tweener = tween::Tweener::Current();
        tweener.Cancel(*mainPanel);
        mainPanel->GetTransform().SetLocalScale({0, 0, 0});
        tweener.Scale(*mainPanel, {1, 1, 1}, kScaleTime);
    }
    if (boneControl) boneControl->InitItem();
}

void BoneGamePopup::HidePopup() {
    auto closed = [this] {
        Owner()->SetActive(false);
        // Read when the shrink ends, so a last piece placed during it still counts.
        if (boneControl && boneControl->GameSuccess() && clinicData)
            clinicData->SetClinicItemState(ClinicItemId::Perspective, true);
        itemDragSignal->Dispatch(true);
    };
    if (!mainPanel) {
        closed();
        return;
    }
    tween::Tweener& tweener = tween::Tweener::Current();
    // Drops an unfinished opening scale, which would otherwise run against this one.
    tweener.Cancel(*mainPanel);
    tweener.Scale(*mainPanel, {0, 0, 0}, kScaleTime).OnComplete(closed);
}

void BoneGamePopup::DelayClose() {
    StartRoutine(kit::QuibWait::WaitForTime(kCloseDelay, [this] { HidePopup(); }));
}

}  // namespace game::clinic
