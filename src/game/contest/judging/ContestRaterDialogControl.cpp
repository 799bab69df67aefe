/*
 * Passes show and hide calls on to the bubble of the given judge, and brings taps from the screen
 * mask and from the bubbles together in one action. Create instantiates the template and runs
 * Init, which must come before the first ShowDialog because it hides the bubbles and hands them
 * the action.
 */
#include "game/contest/judging/ContestRaterDialogControl.h"

#include "kit/resources/QuibLoad.h"

namespace game {

ContestRaterDialogControl* ContestRaterDialogControl::Create(eng::SceneObject* parent,
                                                             std::function<void()> onClick) {
    auto* dialog = kit::QuibLoad::Instantiate<ContestRaterDialogControl>(
        kTemplatePath, parent, kit::QuibLoad::TransStayOption::Non);
    if (dialog) dialog->Init(std::move(onClick));
    return dialog;
}

void ContestRaterDialogControl::Init(std::function<void()> onClick) {
    m_OnClickAction = std::move(onClick);
    if (m_MaskButton)
        m_MaskButton->AddClickHandler([this](kit::QuibUINormalButton&) { OnClick(); });
    for (const auto& item : m_DialogArray) {
        if (!item) continue;
        // Zero scale is the starting point for the bubble's grow-in, which tweens from the current
        // scale to one.
        item->Owner()->GetTransform().SetLocalScale({0, 0, 0});
        item->Owner()->SetActive(false);
        item->OnClick = m_OnClickAction;
    }
}

void ContestRaterDialogControl::OnClick() {
    if (m_OnClickAction) m_OnClickAction();
}

ContestRaterDialogItem* ContestRaterDialogControl::Item(int index) const {
    if (index < 0 || index >= static_cast<int>(m_DialogArray.size())) return nullptr;
    return m_DialogArray[static_cast<std::size_t>(index)].Get();
}

void ContestRaterDialogControl::ShowDialog(int index, bool isGood) {
    // The routine runs on this control, so the call returns while the bubble is still growing. An
    // index without a bubble does nothing.
    if (ContestRaterDialogItem* item = Item(index)) StartRoutine(item->Show(isGood));
}

void ContestRaterDialogControl::ShowDialog(int index, std::string info) {
    if (ContestRaterDialogItem* item = Item(index)) StartRoutine(item->Show(std::move(info)));
}

void ContestRaterDialogControl::HideDialog(int index) {
    if (ContestRaterDialogItem* item = Item(index)) item->Hide();
}

}  // namespace game
