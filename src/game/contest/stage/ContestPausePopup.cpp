/*
 * Freezes game time before the popup is shown and pauses the sounds once it starts. The buttons
 * all end in ClosePopup, the one place that undoes both.
 */
#include "game/contest/stage/ContestPausePopup.h"

#include "engine/Time.h"
#include "kit/audio/QuibAudio.h"
#include "kit/core/QuibMainHolder.h"

namespace game {

ContestPausePopup* ContestPausePopup::Create() {
    // An open pause has set the scale to 0, so a second call ends here and no second popup is
    // stacked on the first.
    if (eng::Time::TimeScale() < kPausedScale) return nullptr;
    eng::Time::SetTimeScale(0);
    return kit::QuibMainHolder::ShowPopup<ContestPausePopup>(kPopup,
                                                             kernel::IModalMaskType::NonMasked);
}

void ContestPausePopup::OnStarted() {
    QuibGenericPopupBase::OnStarted();
    kit::QuibAudio::PauseAll(true);
    if (m_ButtonMap) m_ButtonMap->AddClickHandler([this](kit::QuibUINormalButton&) { GoMap(); });
    const auto resume = [this](kit::QuibUINormalButton&) {
        m_ResumeEnable = true;
        CloseBtnClick();
    };
    if (m_ButtonResume) m_ButtonResume->AddClickHandler(resume);
    if (m_ButtonClose) m_ButtonClose->AddClickHandler(resume);
}

void ContestPausePopup::GoMap() {
    m_ResumeEnable = false;
    // Closed first, so that time and sound run again before the map scene is entered.
    ClosePopup();
    kit::QuibMainHolder::EnterScene(kit::QuibSceneID::Map);
}

void ContestPausePopup::CloseBtnClick() { ClosePopup(); }

void ContestPausePopup::ClosePopup() {
    // A repeated close must not set the scale to 1 again, over a slower one that has been restored
    // since.
    if (IsClosed()) return;
    // Put back before the base class closes, so that a listener restoring its own scale on the
    // popup-closed signal has the last word.
    eng::Time::SetTimeScale(1);
    kit::QuibAudio::PauseAll(false);
    QuibGenericPopupBase::ClosePopup();
}

}  // namespace game
