#pragma once
// Lifts a UI element by the banner's height while banners show, and puts it back when they hide.
// A view of the game context; it moves the element up whatever the banner's alignment.
#include <memory>

#include "kernel/interfaces/IAdServices.h"
#include "presentation/views/GameView.h"

namespace publishing {

class AdjustToBannersHeightView : public presentation::GameView {
public:
    std::shared_ptr<kernel::IBannerAds> bannerAds;

    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(bannerAds);
    }

    void UpdatePosition();

    float originalY = 0;

protected:
    void OnRegister() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void LogPosition(const char* word) const;
};

}  // namespace publishing
