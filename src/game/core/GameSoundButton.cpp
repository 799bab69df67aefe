/*
 * Keeps an icon in line with the kit's sound switch. The button holds no on/off state of its own:
 * start, click and the end of a scene load all lead to UpdateSprite, which reads the switch again.
 */
#include "game/core/GameSoundButton.h"

#include "kit/audio/QuibAudio.h"
#include "kit/tools/QuibSprite.h"

namespace game {

void GameSoundButton::OnStarted() {
    QuibUINormalButton::OnStarted();
    UpdateSprite();
}

void GameSoundButton::UpdateSprite() {
    eng::Image* icon = _iconImage.Get();
    if (!icon) return;
    icon->sprite = kit::QuibAudio::IsOn() ? _onSprite : _offSprite;
    // Sized after the swap, so the icon takes the dimensions of the sprite now showing.
    kit::QuibSprite::SetNativeSize(*icon);
}

void GameSoundButton::AddListeners() {
    QuibUINormalButton::AddListeners();
    if (SceneLoadingFinishSignal)
        SceneLoadingFinishSignal->AddListener(this, &GameSoundButton::UpdateSprite);
}

void GameSoundButton::RemoveListeners() {
    if (SceneLoadingFinishSignal) SceneLoadingFinishSignal->RemoveListeners(this);
    QuibUINormalButton::RemoveListeners();
}

// The base OnClick is not called, which keeps the click from going any further than this switch.
void GameSoundButton::OnClick() {
    kit::QuibAudio::SetIsOn(!kit::QuibAudio::IsOn());
    UpdateSprite();
}

}  // namespace game
