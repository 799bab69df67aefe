#pragma once
// The achievements button (see GamesServiceButtonView): opens the platform's achievements screen.
#include <memory>

#include "kernel/signals/KernelSignals.h"
#include "presentation/sound/GamesServiceButtonView.h"

namespace economy {

class AchievementsButtonView : public presentation::GamesServiceButtonView {
public:
    template <class I>
    void Inject(I& in) {
        GamesServiceButtonView::Inject(in);
        in(requestShowAchievementsSignal);
    }
    void OnClick();

    std::shared_ptr<kernel::RequestShowAchievementsSignal> requestShowAchievementsSignal;
};

}  // namespace economy
