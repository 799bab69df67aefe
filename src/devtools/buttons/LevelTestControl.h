#pragma once
// A god-mode field and button that move the career to the level typed in. Without god mode it
// hides itself.
#include <string_view>

#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextInput.h"
#include "game/core/rules/GLDControl.h"
#include "kit/ui/QuibUINormalButton.h"
#include "presentation/views/GameView.h"

namespace devtools {

class LevelTestControl : public presentation::GameView {
public:
    eng::Ref<game::GLDControl> gldControl;
    eng::Ref<eng::TextInput> m_InputField;
    eng::Ref<kit::QuibUINormalButton> m_LevelButton;
    eng::Ref<eng::Text> m_TextButton;  // the level button's first text unless set

    template <class V>
    void Fields(V& v) {
        v("m_InputField", m_InputField);
        v("m_LevelButton", m_LevelButton);
        v("m_TextButton", m_TextButton);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(gldControl);
    }

    void OnStarted() override;
    void OnDestroyed() override;
    // Reads the field: a whole number above 16 counts as 16; below 1, the current level or text
    // that is no whole number changes nothing.
    void SetLevel(kit::QuibUINormalButton& button);

private:
    void ShowLevel(int level);

    int clickHandler_ = -1;
};

}  // namespace devtools
