#pragma once
// The sound on/off switch of the game's screens: a click flips the kit's sound switch and the
// icon follows. The icon is refreshed after every scene switch too, as the switch may have been
// changed elsewhere. Its click reaches no scene or popup and plays no sound.
#include <memory>

#include "engine/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Graphic.h"
#include "kit/core/KitSignals.h"
#include "kit/ui/QuibUINormalButton.h"

namespace game {

class GameSoundButton : public kit::QuibUINormalButton {
public:
    eng::Ref<eng::Image> _iconImage;
    std::shared_ptr<eng::Sprite> _onSprite;
    std::shared_ptr<eng::Sprite> _offSprite;
    std::shared_ptr<kit::QuibSceneLoadingFinishSignal> SceneLoadingFinishSignal;

    template <class V>
    void Fields(V& v) {
        QuibUINormalButton::Fields(v);
        v("_iconImage", _iconImage);
        v("_onSprite", _onSprite);
        v("_offSprite", _offSprite);
    }
    template <class I>
    void Inject(I& in) {
        QuibUINormalButton::Inject(in);
        in(SceneLoadingFinishSignal);
    }

    void OnStarted() override;
    void UpdateSprite();

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnClick() override;
};

}  // namespace game
