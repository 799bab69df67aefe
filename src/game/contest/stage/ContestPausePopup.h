#pragma once
// The pause of a show: opening it stops game time and every sound; resume, close and the back key
// close it at once and put both back; the map button leaves the show without saving anything.
// Whoever slowed time before the pause restores that on the popup-closed signal.
#include "engine/Ref.h"
#include "kit/screens/QuibGenericPopupBase.h"
#include "kit/ui/QuibUINormalButton.h"

namespace game {

class ContestPausePopup : public kit::QuibGenericPopupBase {
public:
    static constexpr const char* kPopup = "contest_popup_pause";
    // Below this time scale a show counts as paused already.
    static constexpr float kPausedScale = 0.02f;

    eng::Ref<kit::QuibUINormalButton> m_ButtonMap;
    eng::Ref<kit::QuibUINormalButton> m_ButtonResume;
    eng::Ref<kit::QuibUINormalButton> m_ButtonClose;
    float m_TimeScale = 1;
    bool m_ResumeEnable = true;

    template <class V>
    void Fields(V& v) {
        QuibGenericPopupBase::Fields(v);
        v("m_ButtonMap", m_ButtonMap);
        v("m_ButtonResume", m_ButtonResume);
        v("m_ButtonClose", m_ButtonClose);
    }

    // Null, and nothing shown, while the show is paused already.
    // Owned by the world; null when the popup could not be opened.
    static ContestPausePopup* Create();

    void OnStarted() override;
    void GoMap();

protected:
    void CloseBtnClick() override;
    void ClosePopup() override;
};

}  // namespace game
