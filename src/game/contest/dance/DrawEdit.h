#pragma once
// A development switch between drawing and clicking, with a button for each: the chosen mode is
// kept for the whole run (a new run starts in draw mode) and its button shows red. Nothing else
// reads the mode.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class DrawEdit : public eng::Behaviour {
public:
    static inline bool DrawEnable = true;

    eng::Ref<eng::Button> m_ButtonDraw;
    eng::Ref<eng::Button> m_ButtonClick;

    template <class V>
    void Fields(V& v) {
        v("m_ButtonDraw", m_ButtonDraw);
        v("m_ButtonClick", m_ButtonClick);
    }

    static void InitStatics() { DrawEnable = true; }

    void OnCreated() override;
    void OnDraw();
    void OnClick();

private:
    // The chosen button red, the other white.
    void Highlight(eng::Button* chosen, eng::Button* other);
};

}  // namespace game
