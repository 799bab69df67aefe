/*
 * Animates a single bubble between scale zero and one and picks the verdict texts. Both Show
 * overloads end in Grow, which sets the text and activates the object before scaling it; Hide
 * reverses this and deactivates it last.
 */
#include "game/contest/judging/ContestRaterDialogItem.h"

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "game/core/PaddedNumber.h"
#include "kit/audio/QuibAudio.h"
#include "kit/localisation/QuibLocalization.h"
#include "platform/tween/Tweener.h"

namespace game {

void ContestRaterDialogItem::OnStarted() {
    GameView::OnStarted();
    if (m_ButtonDialog)
        m_ButtonDialog->AddClickHandler([this](kit::QuibUINormalButton&) { OnButtonClick(); });
}

void ContestRaterDialogItem::OnButtonClick() {
    if (OnClick) OnClick();
}

eng::Routine ContestRaterDialogItem::Show(bool isGood) {
    kit::QuibAudio::PlaySound(kPopupSound);
    return Grow(GetTalkInfo(isGood));
}

eng::Routine ContestRaterDialogItem::Show(std::string info) { return Grow(std::move(info)); }

eng::Routine ContestRaterDialogItem::Grow(std::string info) {
    if (m_TextInfo) m_TextInfo->text = info;
    Owner()->SetActive(true);
    tween::Tweener::Current().Scale(*Owner(), {1, 1, 1}, kScaleSeconds);
    co_yield eng::Seconds{kScaleSeconds};
}

void ContestRaterDialogItem::Hide() {
    eng::SceneObject* bubble = Owner();
    // Deactivated only when the tween completes, so the shrink is seen. The Ref covers a bubble
    // destroyed before then.
    tween::Tweener::Current()
        .Scale(*bubble, {0, 0, 0}, kScaleSeconds)
        .OnComplete([bubble = eng::Ref<eng::SceneObject>(bubble)] {
            if (bubble) bubble->SetActive(false);
        });
}

// The integer range excludes its upper end, hence the + 1: four no texts give 1 to 4, and a 3
// makes the key end in "no_03". For a yes, a draw of 0.5 picks a great text, while 0.2 or exactly
// 0.3 picks an ok one.
std::string ContestRaterDialogItem::GetTalkInfo(bool good) {
    std::string key;
    if (!good) {
        key = "txt_show_judge_rate_no_" + PaddedNumber(eng::Random::Range(1, kNoTextCount + 1), 2);
    } else if (eng::Random::Value() > kGreatAbove) {
        key = "txt_show_judge_rate_great_" +
              PaddedNumber(eng::Random::Range(1, kGreatTextCount + 1), 2);
    } else {
        key = "txt_show_judge_rate_ok_" + PaddedNumber(eng::Random::Range(1, kOkTextCount + 1), 2);
    }
    return kit::QuibLocalization::Get(key);
}

}  // namespace game
