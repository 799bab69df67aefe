#include "presentation/sound/VibrationToggleButtonView.h"

#include "presentation/sound/SoundMapping.h"

namespace presentation {

void VibrationToggleButtonView::UpdateLabel() {
    ShowState(settingsStateModel->VibrationOn(), "VIBRATE ON", "VIBRATE OFF");
}

void VibrationToggleButtonView::OnClick() {
    soundManager->PlaySound(SoundMapping::Map().GeneralButtonClick, SoundLayer::Main);
    settingsStateModel->ToogleVibration();  // a failed save is logged by the model
    UpdateLabel();
}

}  // namespace presentation
