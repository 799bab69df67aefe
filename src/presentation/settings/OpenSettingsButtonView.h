#pragma once
// The button that asks for the settings panel: a click plays the general button sound on the
// main layer, then sends RequestOpenSettingsSignal. A main view; OnClick is bound in content.
#include <memory>

#include "presentation/PresentationSignals.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/views/MainView.h"

namespace presentation {

class OpenSettingsButtonView : public MainView {
public:
    std::shared_ptr<RequestOpenSettingsSignal> openSettingsSignal;
    std::shared_ptr<SoundManager> soundManager;

    template <class I>
    void Inject(I& in) {
        MainView::Inject(in);
        in(openSettingsSignal);
        in(soundManager);
    }

    void OnClick();
};

}  // namespace presentation
