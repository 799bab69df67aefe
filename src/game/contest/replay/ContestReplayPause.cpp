/*
 * Freezes the game and its sound while the pause panel is open and undoes both on closing, except
 * for the background music. ShowPopup grows the panel from nothing; CloseBtnClick shrinks it and
 * calls ClosePopup at the end, while GoMap calls ClosePopup at once and then runs OnResumeAction.
 */
#include "game/contest/replay/ContestReplayPause.h"

#include <utility>

#include "engine/Time.h"
#include "kit/audio/QuibAudio.h"
#include "platform/tween/Tweener.h"

namespace game {

void ContestReplayPause::OnStarted() {
    GameBackView::OnStarted();
    eng::Time::SetTimeScale(0);
    if (m_ButtonMap) m_ButtonMap->AddClickHandler([this](kit::QuibUINormalButton&) { GoMap(); });
    const auto close = [this](kit::QuibUINormalButton&) { CloseBtnClick(); };
    if (m_ButtonResume) m_ButtonResume->AddClickHandler(close);
    if (m_ButtonClose) m_ButtonClose->AddClickHandler(close);
}

void ContestReplayPause::ShowPopup() {
    eng::Time::SetTimeScale(0);
    kit::QuibAudio::PauseAll(true);
    if (m_ScaleParent) m_ScaleParent->GetTransform().SetLocalScale(eng::Vector3::Zero());
    Owner()->SetActive(true);
    ScalePanel(1, nullptr);
}

void ContestReplayPause::CloseBtnClick() {
    // The tween ends later, when the popup may be gone, so a Ref is held and checked.
    const eng::Ref<ContestReplayPause> self = this;
    ScalePanel(0, [self] {
        if (self) self->ClosePopup();
    });
}

void ContestReplayPause::ClosePopup() {
    if (m_ScaleParent) {
        // GoMap can come while the panel is still scaling; without the cancel the old tween could
        // go on changing the scale.
        tween::Tweener::Current().Cancel(*m_ScaleParent);
        m_ScaleParent->GetTransform().SetLocalScale(eng::Vector3::Zero());
    }
    Owner()->SetActive(false);
    kit::QuibAudio::PauseAll(false);
    // Resuming everything would bring the map's music in over the show's: it stays paused for
    // the whole replay, and the return to the map resumes it.
    kit::QuibAudio::PauseBgMusic(true);
    eng::Time::SetTimeScale(1);
}

void ContestReplayPause::GoMap() {
    ClosePopup();
    // Without an action the map button only closes the popup, and the pause button stays.
    if (!OnResumeAction) return;
    HideButton();
    OnResumeAction();
}

void ContestReplayPause::HideButton() {
    if (m_PauseButton) m_PauseButton->SetActive(false);
}

void ContestReplayPause::ScalePanel(float to, std::function<void()> then) {
    // With no panel to animate, the follow-up runs at once, so closing still reaches ClosePopup.
    if (!m_ScaleParent) {
        if (then) then();
        return;
    }
    tween::Tweener& tweens = tween::Tweener::Current();
    tweens.Cancel(*m_ScaleParent);
    // The time scale is 0 while the popup is open, so a tween that followed it would not move.
    tween::Tween scale = tweens.Scale(*m_ScaleParent, eng::Vector3::One() * to, mNormalAniTime)
                             .SetEase(tween::Ease::InOutSine)
                             .SetIgnoreTimeScale(true);
    if (then) scale.OnComplete(std::move(then));
}

}  // namespace game
