#pragma once
// What the sound, music and vibration toggle buttons share: a label and an on/off icon pair
// showing one switch, each of the three shown only when it is set. The buttons are main views;
// their OnClick is bound to the button in content.
#include <memory>

#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/views/MainView.h"

namespace presentation {

class StateToggleButtonView : public MainView {
public:
    std::shared_ptr<SoundManager> soundManager;
    eng::Ref<eng::Text> _label;
    eng::Ref<eng::Image> _OnIcon;
    eng::Ref<eng::Image> _OffIcon;

    template <class V>
    void Fields(V& v) {
        v("_label", _label);
        v("_OnIcon", _OnIcon);
        v("_OffIcon", _OffIcon);
    }
    template <class I>
    void Inject(I& in) {
        MainView::Inject(in);
        in(soundManager);
    }
    void PostConstruct() { Init(); }
    void Init() { UpdateLabel(); }

    virtual void UpdateLabel() = 0;
    virtual void OnClick() = 0;

protected:
    StateToggleButtonView() = default;
    void ShowState(bool on, const char* onText, const char* offText);
};

}  // namespace presentation
