/*
 * Runs the season popup, which slides in, shows one of three tabs and slides out. OnStarted picks
 * the first tab and connects the tab bar and the finish callbacks of the trophy and rank displays,
 * both of which close the popup. OnShowFinished, reached once the panel has arrived, starts the
 * rank's fade-out and the play of a visible trophy. The play button hides the popup instead of
 * closing it, and the return signal shows it again. Init and Clean set and clear the in-progress
 * flag on the map unit.
 */
#include "game/contest/replay/RankVideoPopup.h"

#include <utility>

#include "game/core/rules/GLDLevelUnit.h"
#include "game/core/rules/GLDMapUnit.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/localisation/QuibLanguageSetting.h"
#include "platform/tween/Tweener.h"

namespace game {

RankVideoPopup* RankVideoPopup::Create() {
    return kit::QuibMainHolder::ShowPopup<RankVideoPopup>(kTemplate,
                                                          kernel::IModalMaskType::NonMasked);
}

void RankVideoPopup::Init() {
    QuibGenericPopupBase::Init();
    SetInProgress(true);
}

void RankVideoPopup::Clean() {
    SetInProgress(false);
    QuibGenericPopupBase::Clean();
}

void RankVideoPopup::SetInProgress(bool on) {
    if (gldControl) gldControl->MapUnit().SetIsRankVideoPopupInProgress(on);
}

void RankVideoPopup::OnStarted() {
    QuibGenericPopupBase::OnStarted();
    // Sizes the carousel whichever tab opens first; when its own OnStarted calls this too, the
    // second call does nothing.
    if (m_Replay) m_Replay->UpdateUISize();
    if (m_CategoryControl) m_CategoryControl->InitPos();

    const kit::QuibLanguage language = kit::QuibLanguageSetting::Language();
    const bool chinese = language == kit::QuibLanguage::ChineseSimplified ||
                         language == kit::QuibLanguage::ChineseTraditional;
    if (m_SeasonText_EN) m_SeasonText_EN->Owner()->SetActive(!chinese);
    if (m_SeasonText_CN) m_SeasonText_CN->Owner()->SetActive(chinese);
    GameSeasonText* label = chinese ? m_SeasonText_CN.Get() : m_SeasonText_EN.Get();
    if (label && gldControl) label->SetSeason(gldControl->LevelUnit().CurrSeason());

    // needPlay outranks showRank: with both set the popup opens on Trophy, with neither on Video.
    const State first = roleModule->TrophyData().needPlay        ? State::Trophy
                        : roleModule->ContestSaveData().showRank ? State::Rank
                                                                 : State::Video;
    SetState(first);
    const eng::Ref<RankVideoPopup> self = this;
    if (m_CategoryControl) {
        m_CategoryControl->SetState(first);
        m_CategoryControl->OnCategoryClick = [self](State state) {
            if (self) self->SetState(state);
        };
    }
    const auto close = [self] {
        if (self) self->CloseBtnClick();
    };
    if (m_TrophyControl) m_TrophyControl->OnShowFinished = close;
    if (m_Rank) m_Rank->OnShowFinished = close;
}

void RankVideoPopup::SetState(State state) {
    const auto hideRank = [this] {
        if (!m_Rank) return;
        // Tweens on the tab are cancelled before it is hidden, so they do not go on changing an
        // inactive tab.
        tween::Tweener::Current().Cancel(*m_Rank->Owner());
        m_Rank->Owner()->SetActive(false);
    };
    const auto show = [](const auto& tab, bool on) {
        if (tab) tab->Owner()->SetActive(on);
    };
    switch (state) {
        case State::Trophy:
            hideRank();
            show(m_Replay, false);
            show(m_TrophyControl, true);
            break;
        case State::Rank:
            if (m_Rank) m_Rank->ShowPopup();
            show(m_Replay, false);
            show(m_TrophyControl, false);
            break;
        case State::Video:
            hideRank();
            show(m_Replay, true);
            show(m_TrophyControl, false);
            break;
    }
}

void RankVideoPopup::ShowPopup() {
    Owner()->SetActive(true);
    // The mask is full 0.1 s before the panel arrives.
    FadeMask(0, 1, mNormalAniTime - 0.1f);
    eng::SceneObject* panel = m_ScaleParent.Get();
    if (!panel) {
        // No panel means no tween to report the end, so the finish is called directly.
        OnShowFinished();
        return;
    }
    panel->GetTransform().SetLocalScale(eng::Vector3::One());
    eng::Vector3 at = panel->GetTransform().LocalPosition();
    panel->GetTransform().SetLocalPosition({at.x, kHiddenY, at.z});
    const eng::Ref<RankVideoPopup> self = this;
    // Unscaled time lets the slide finish even while game time is stopped.
    tween::Tweener::Current()
        .MoveLocal(*panel, tween::Axis::Y, 0, mNormalAniTime)
        .SetEase(tween::Ease::InOutSine)
        .SetIgnoreTimeScale(true)
        .OnComplete([self] {
            if (self) self->OnShowFinished();
        });
}

void RankVideoPopup::OnShowFinished() {
    QuibGenericPopupBase::OnShowFinished();
    if (m_Rank) m_Rank->PlayFadeout();
    // Played only while visible, since its finish callback closes the popup.
    if (m_TrophyControl && m_TrophyControl->Owner()->ActiveInHierarchy()) m_TrophyControl->Play();
}

void RankVideoPopup::CloseBtnClick() {
    // The close button and the finish callbacks can both arrive here; m_Closing lets just the
    // first one start the slide-out.
    if (m_Closing || IsClosing()) return;
    m_Closing = true;
    FadeMask(1, 0, mNormalAniTime);
    eng::SceneObject* panel = m_ScaleParent.Get();
    if (!panel) {
        ClosePopup();
        return;
    }
    const eng::Ref<RankVideoPopup> self = this;
    // Drops a slide-in still running, which would otherwise pull the panel's y towards 0 against
    // this one.
    tween::Tweener::Current().Cancel(*panel);
    tween::Tweener::Current()
        .MoveLocal(*panel, tween::Axis::Y, kHiddenY, mNormalAniTime)
        .SetEase(tween::Ease::InOutSine)
        .SetIgnoreTimeScale(true)
        .OnComplete([self] {
            if (self) self->ClosePopup();
        });
}

void RankVideoPopup::OnButtonClickWithButtonName(const std::string& buttonName) {
    QuibGenericPopupBase::OnButtonClickWithButtonName(buttonName);
    if (buttonName != GameReplayView::kPlayKey) return;
    // The carousel plays the show in a scene of its own; the popup waits for the map.
    hiddenForReplay_ = true;
    Owner()->SetActive(false);
}

void RankVideoPopup::OnReturnedFromReplay() {
    // The flag is cleared as it is read: the popup reappears once for the replay it was hidden
    // for, and other return signals do nothing.
    if (!std::exchange(hiddenForReplay_, false)) return;
    Owner()->SetActive(true);
}

void RankVideoPopup::AddListeners() {
    QuibGenericPopupBase::AddListeners();
    if (returnedFromReplaySignal)
        returnedFromReplaySignal->AddListener(this, &RankVideoPopup::OnReturnedFromReplay);
}

void RankVideoPopup::RemoveListeners() {
    if (returnedFromReplaySignal) returnedFromReplaySignal->RemoveListeners(this);
    QuibGenericPopupBase::RemoveListeners();
}

void RankVideoPopup::FadeMask(float from, float to, float time) {
    if (!m_Mask) return;
    // The tween holds a Ref and checks it, as the image may be gone before the fade ends; p = 1
    // gives an alpha of kMaskAlpha.
    const eng::Ref<eng::Image> mask = m_Mask;
    tween::Tweener::Current().Value(*m_Mask->Owner(), from, to, time, [mask](float p) {
        if (mask) mask->color = {0, 0, 0, p * kMaskAlpha};
    });
}

}  // namespace game
