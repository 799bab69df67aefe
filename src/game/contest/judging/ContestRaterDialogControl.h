#pragma once
// The judges' speech bubbles over the stage, one per judge, with a tap catcher over the screen:
// a tap on either runs the owner's action. Made for one rating show or speech and destroyed
// after it.
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/contest/judging/ContestRaterDialogItem.h"
#include "kit/ui/QuibUINormalButton.h"
#include "presentation/views/GameView.h"

namespace game {

class ContestRaterDialogControl : public presentation::GameView {
public:
    static constexpr const char* kTemplatePath = "contest_rater_dialog";

    eng::Ref<kit::QuibUINormalButton> m_MaskButton;
    std::vector<eng::Ref<ContestRaterDialogItem>> m_DialogArray;
    std::function<void()> m_OnClickAction;

    template <class V>
    void Fields(V& v) {
        v("m_MaskButton", m_MaskButton);
        v("m_DialogArray", m_DialogArray);
    }

    // The bubbles from their template under `parent`, all hidden; null without the template.
    // Owned by the world, under parent.
    static ContestRaterDialogControl* Create(eng::SceneObject* parent,
                                             std::function<void()> onClick);
    void Init(std::function<void()> onClick);

    // Bubble `index` grows in with a verdict text for the answer (and its sound), or with `info`.
    void ShowDialog(int index, bool isGood);
    void ShowDialog(int index, std::string info);
    void HideDialog(int index);

    void OnClick();

private:
    // Owned by the world; null out of range or once gone.
    ContestRaterDialogItem* Item(int index) const;
};

}  // namespace game
