/*
 * Moves its element between the height it had at registration and that height plus the banner's.
 * Both banner signals lead to UpdatePosition, which asks bannerAds for the present state and so
 * needs no word of which signal came.
 */
#include "publishing/ads/AdjustToBannersHeightView.h"

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Screen.h"
#include "foundation/text/Format.h"

namespace publishing {

void AdjustToBannersHeightView::OnRegister() {
    GameView::OnRegister();
    // Taken before the first UpdatePosition, so the base never contains a lift.
    originalY = Owner()->GetTransform().Position().y;
    LogPosition("original");
    UpdatePosition();
}

void AdjustToBannersHeightView::AddListeners() {
    GameView::AddListeners();
    bannerAds->bannerAdsShownSignal()->AddListener(this,
                                                   &AdjustToBannersHeightView::UpdatePosition);
    bannerAds->bannerAdsHiddenSignal()->AddListener(this,
                                                    &AdjustToBannersHeightView::UpdatePosition);
}

void AdjustToBannersHeightView::RemoveListeners() {
    bannerAds->bannerAdsShownSignal()->RemoveListeners(this);
    bannerAds->bannerAdsHiddenSignal()->RemoveListeners(this);
    GameView::RemoveListeners();
}

void AdjustToBannersHeightView::UpdatePosition() {
    LogPosition("before");
    eng::Transform& transform = Owner()->GetTransform();
    eng::Vector3 position = transform.Position();
    // The height is used as a fraction of the screen: 0.1 on a screen 2000 high lifts by 200.
    // Adding it to originalY, not to the current y, keeps repeated shown signals from piling up,
    // and a lift of 0 restores the start.
    const float lift = bannerAds->IsShowing() ? bannerAds->GetAdHeightInPercentage() *
                                                    static_cast<float>(eng::Screen::Height())
                                              : 0.0f;
    position.y = originalY + lift;
    transform.SetPosition(position);
    LogPosition("after");
}

void AdjustToBannersHeightView::LogPosition(const char* word) const {
    if (!eng::App::IsDebugBuild()) return;
    const eng::Vector3 p = Owner()->GetTransform().Position();
    eng::Console::Log(foundation::Format("adjust to banner - {0} ; position {1} : ({2},{3},{4})",
                                         Owner()->Name(), word, p.x, p.y, p.z));
}

}  // namespace publishing
