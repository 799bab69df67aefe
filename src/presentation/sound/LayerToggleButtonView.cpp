/*
 * Reads the mute from the sound manager each time instead of keeping a copy, so the label follows
 * the manager's state.
 */
#include "presentation/sound/LayerToggleButtonView.h"

#include "presentation/sound/SoundMapping.h"

namespace presentation {

void LayerToggleButtonView::UpdateLabel() {
    ShowState(!soundManager->IsLayerMuted(layer_), onText_, offText_);
}

void LayerToggleButtonView::OnClick() {
    if (soundManager->IsLayerMuted(layer_)) {
        soundManager->UnMuteSoundLayer(layer_);
        // A new clip takes the layer's current mute, so the unmute has to come first.
        soundManager->PlaySound(SoundMapping::Map().GeneralButtonClick, layer_);
    } else {
        soundManager->MuteSoundLayer(layer_);
    }
    UpdateLabel();
}

}  // namespace presentation
