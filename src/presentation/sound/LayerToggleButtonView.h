#pragma once
// The sound and music toggle buttons: each shows and flips the mute of its layer. Unmuting plays
// the button click on that layer once it is audible again; muting plays nothing.
#include "presentation/sound/StateToggleButtonView.h"

namespace presentation {

class LayerToggleButtonView : public StateToggleButtonView {
public:
    void UpdateLabel() override;
    void OnClick() override;

protected:
    LayerToggleButtonView(SoundLayer layer, const char* onText, const char* offText)
        : layer_(layer), onText_(onText), offText_(offText) {}

private:
    SoundLayer layer_;
    const char* onText_;
    const char* offText_;
};

// The mute of the Main layer.
class SoundToggleButtonView : public LayerToggleButtonView {
public:
    SoundToggleButtonView() : LayerToggleButtonView(SoundLayer::Main, "SOUND ON", "SOUND OFF") {}
};

// The mute of the Music layer.
class MusicToggleButtonView : public LayerToggleButtonView {
public:
    MusicToggleButtonView() : LayerToggleButtonView(SoundLayer::Music, "MUSIC ON", "MUSIC OFF") {}
};

}  // namespace presentation
