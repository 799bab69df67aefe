/*
 * Turns a click into a sound and a signal, using injected pointers that must be set beforehand.
 */
#include "presentation/settings/OpenSettingsButtonView.h"

#include "presentation/sound/SoundMapping.h"

namespace presentation {

void OpenSettingsButtonView::OnClick() {
    soundManager->PlaySound(SoundMapping::Map().GeneralButtonClick, SoundLayer::Main, false);
    openSettingsSignal->Dispatch();
}

}  // namespace presentation
