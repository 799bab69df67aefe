#pragma once
// The popups that end a season's story: a new season after a won one, game over after a lost
// elimination. Each shows the season number of the moment it opens; closing leaves for the map.
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/core/rules/GLDControl.h"
#include "kit/screens/QuibGenericPopupBase.h"

namespace game {

class ContestResultPopup : public kit::QuibGenericPopupBase {
public:
    static constexpr const char* kNewSeasonPopup = "contest_popup_newseason";
    static constexpr const char* kGameOverPopup = "contest_popup_gameover";

    eng::Ref<GLDControl> m_GLDControl;
    eng::Ref<eng::Text> m_TextSeason;

    template <class V>
    void Fields(V& v) {
        QuibGenericPopupBase::Fields(v);
        v("m_TextSeason", m_TextSeason);
    }
    template <class I>
    void Inject(I& in) {
        QuibGenericPopupBase::Inject(in);
        in(m_GLDControl);
    }

    // Both are owned by the world; null when the popup could not be opened.
    static ContestResultPopup* CreateNewSeason();
    static ContestResultPopup* CreateGameOver();

    void OnStarted() override;

protected:
    void ClosePopup() override;
};

}  // namespace game
