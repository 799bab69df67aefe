#pragma once
// The current season number in the two-language title style: Chinese has its own title block,
// every other language shares the other one; the unused block is hidden.
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/core/rules/GLDControl.h"
#include "presentation/views/GameView.h"

namespace game {

class SeasonTittleView : public presentation::GameView {
public:
    eng::Ref<eng::Text> m_TextTittle_EN;
    eng::Ref<eng::Text> m_TextTittle_CN;
    eng::Ref<game::GLDControl> m_GLDControl;

    template <class V>
    void Fields(V& v) {
        v("m_TextTittle_EN", m_TextTittle_EN);
        v("m_TextTittle_CN", m_TextTittle_CN);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(m_GLDControl);
    }

    void OnStarted() override;

    // Writes the season into the title block of the current language, shows that block and
    // hides the other; the text used (null when its block is missing).
    // One of the two given, owned by the world.
    static eng::Text* ShowSeason(eng::Text* english, eng::Text* chinese, int season);
};

}  // namespace game
