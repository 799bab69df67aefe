#pragma once
// A styling station's complete button: shown with its particle effect and sound once the
// station's final star has arrived, with a tap hint while the first-time flows are unfinished.
#include "engine/Ref.h"
#include "engine/gfx/ParticleSystem.h"
#include "game/core/common/SimpleClickGuide.h"
#include "game/core/rules/GLDControl.h"
#include "kit/ui/QuibTweenShowOrHide.h"
#include "presentation/views/GameView.h"

namespace game {

class MapStylingCompleteButton : public presentation::GameView {
public:
    static constexpr float kPromptDelay = 0.3f;

    eng::Ref<kit::QuibTweenShowOrHide> _entity;
    eng::Ref<eng::ParticleSystem> _effect;
    eng::Ref<GLDControl> m_GLDControl;

    template <class V>
    void Fields(V& v) {
        v("_entity", _entity);
        v("_effect", _effect);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(m_GLDControl);
    }

    void Show();
    void Hide();

private:
    void ShowPrompt();
    void HidePrompt();
    // Owned by the world, under this button, made on first use; null once gone.
    SimpleClickGuide* Guide();

    eng::Ref<SimpleClickGuide> _guide;
};

}  // namespace game
