/*
 * Shows the trophy popup and leads on to the new-season popup. OnStarted locks closing and sets
 * the icon, ShowPopup plays the grow-in that unlocks it and starts the auto-close timer, and both
 * the timer and a tap end in CloseBtnClick.
 */
#include "game/contest/judging/ContestTrophyPopup.h"

#include "game/contest/judging/ContestResultPopup.h"
#include "game/core/PaddedNumber.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/tools/QuibSprite.h"
#include "platform/tween/Tweener.h"

namespace game {

ContestTrophyPopup* ContestTrophyPopup::Create() {
    return kit::QuibMainHolder::ShowPopup<ContestTrophyPopup>(kPopup,
                                                              kernel::IModalMaskType::Masked);
}

void ContestTrophyPopup::OnStarted() {
    // Not closable until the show animation below has finished (at once without a panel).
    m_CloseEnable = false;
    QuibGenericPopupBase::OnStarted();
    if (m_ImageIcon) {
        // The index is padded to two digits: 3 gives "trophy/trophy_03_big".
        const std::string sprite =
            "trophy/trophy_" + PaddedNumber(m_RoleModule->TrophyData().needPlayIndex(), 2) + "_big";
        kit::QuibSprite::SetSprite(*m_ImageIcon, sprite, true);
    }
}

void ContestTrophyPopup::ShowPopup() {
    auto& tweener = tween::Tweener::Current();
    // The callbacks hold a Ref and test it, since the popup may be gone when they run.
    const eng::Ref<ContestTrophyPopup> self = this;
    Owner()->SetActive(true);
    if (eng::SceneObject* panel = m_ScaleParent.Get()) {
        panel->GetTransform().SetLocalScale(eng::Vector3::One() * kShowScale);
        // The grow-in and the timer both ignore the time scale, so a paused game neither keeps the
        // popup locked nor holds it open.
        tweener.Scale(*panel, eng::Vector3::One(), kShowSeconds)
            .SetEase(tween::Ease::InOutBack)
            .SetIgnoreTimeScale(true)
            .OnComplete([self] {
                if (self) self->m_CloseEnable = true;
            });
    } else {
        m_CloseEnable = true;
    }
    // The 4 seconds count from the start of the grow-in, which takes 0.4, so closing is normally
    // enabled well before the timer fires.
    closeTimer_ = tweener
                      .DelayedCall(*Owner(), kAutoCloseSeconds,
                                   [self] {
                                       if (self) self->CloseBtnClick();
                                   })
                      .SetIgnoreTimeScale(true)
                      .Id();
}

void ContestTrophyPopup::CloseBtnClick() {
    if (!m_CloseEnable || IsClosed()) return;
    // A tap before the timer ends it, so the new-season popup opens once.
    tween::Tweener::Current().Cancel(closeTimer_);
    QuibGenericPopupBase::ClosePopup();
    ContestResultPopup::CreateNewSeason();
}

}  // namespace game
