#pragma once
// One judge's speech bubble: it grows in with a verdict text or a given text and shrinks away; a
// tap on it runs the owner's action. A hidden bubble is inactive, so the one shown is the one
// judge's bubble that is active.
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "kit/ui/QuibUINormalButton.h"
#include "presentation/views/GameView.h"

namespace game {

class ContestRaterDialogItem : public presentation::GameView {
public:
    static constexpr const char* kPopupSound = "contest/judge_popup";
    static constexpr float kScaleSeconds = 0.2f;
    static constexpr int kNoTextCount = 4;
    static constexpr int kGreatTextCount = 12;
    static constexpr int kOkTextCount = 5;
    // Above this draw a yes gets one of the great texts.
    static constexpr float kGreatAbove = 0.3f;

    eng::Ref<eng::Text> m_TextInfo;
    eng::Ref<kit::QuibUINormalButton> m_ButtonDialog;
    std::function<void()> OnClick;

    template <class V>
    void Fields(V& v) {
        v("m_TextInfo", m_TextInfo);
        v("m_ButtonDialog", m_ButtonDialog);
    }

    // With the bubble's sound and a random verdict text for the answer.
    eng::Routine Show(bool isGood);
    eng::Routine Show(std::string info);
    void Hide();
    // A random verdict text, localised; the key itself when the string table lacks it.
    static std::string GetTalkInfo(bool good);

    void OnStarted() override;

private:
    void OnButtonClick();
    eng::Routine Grow(std::string info);
};

}  // namespace game
