/*
 * Fills the label and the field from the role module once at start; from then on Tick sets the
 * panel's height and the grey cover from the field's state. The save button is handled here, and
 * any other button id goes to the base.
 */
#include "game/core/title/NamePopup.h"

#include "engine/Console.h"

namespace game {

void NamePopup::OnStarted() {
    QuibGenericPopupBase::OnStarted();
    if (m_Text) m_Text->text = RoleModule->RoleName();
    if (m_InputField) m_InputField->SetText(RoleModule->RoleName());
}

void NamePopup::OnButtonClickWithButtonId(kit::QuibUIButtonID buttonID) {
    if (buttonID != kit::QuibUIButtonID::Popop_Name_Save) {
        QuibGenericPopupBase::OnButtonClickWithButtonId(buttonID);
        return;
    }
    // Whatever text the field gives is the name; an empty one is kept out by the grey cover.
    const std::string name = m_InputField ? m_InputField->GetText() : RoleModule->RoleName();
    // An unchanged name skips the write; a failed save is logged and the popup closes all the
    // same.
    if (name != RoleModule->RoleName()) {
        RoleModule->SetRoleName(name);
        if (!RoleModule->SaveState())
            eng::Console::LogError("NamePopup->OnButtonClickWithButtonId: the name is not saved!");
    }
    CloseBtnClick();
}

void NamePopup::Tick() {
    QuibGenericPopupBase::Tick();
    const bool focused = m_InputField && m_InputField->IsFocused();
    // The position is set outright, not added to, so repeated ticks cannot make the panel drift.
    if (m_ScaleParent)
        m_ScaleParent->GetTransform().SetLocalPosition({0, focused ? kKeyboardLift : 0, 0});
    if (conformButton_gray)
        conformButton_gray->Owner()->SetActive(!m_InputField || m_InputField->GetText().empty());
}

}  // namespace game
