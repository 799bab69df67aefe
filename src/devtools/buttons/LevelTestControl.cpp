/*
 * Shows the current career level at start and moves the career when the button is clicked. A click
 * goes through the handler added in OnStarted to SetLevel, which parses the field, limits the
 * number, updates the label and the level unit, and saves.
 */
#include "devtools/buttons/LevelTestControl.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "engine/Console.h"
#include "engine/SceneObject.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "kit/records/QuibDebugSettingsData.h"

namespace devtools {

namespace {
// Spaces and tabs around the number are allowed, anything else is not: " +12 " gives 12, while
// "12a" and a number too large for an int give nothing.
std::optional<int> WholeNumber(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // std::from_chars does not accept a leading plus, so it is taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

void LevelTestControl::OnStarted() {
    GameView::OnStarted();
    if (!kit::QuibDebugSettingsData::Instance().IsGodModeEnabled()) Owner()->SetActive(false);
    if (!m_TextButton && m_LevelButton)
        m_TextButton = m_LevelButton->Owner()->GetComponentInChildren<eng::Text>(true);
    const int level = gldControl->LevelUnit().CurrLevel();
    if (m_InputField) m_InputField->SetText(std::to_string(level));
    if (m_LevelButton)
        clickHandler_ = m_LevelButton->AddClickHandler(
            [this](kit::QuibUINormalButton& button) { SetLevel(button); });
    ShowLevel(level);
}

void LevelTestControl::OnDestroyed() {
    // The handler captures `this`, so it must not outlive the control; -1 means none was added.
    if (m_LevelButton && clickHandler_ >= 0) m_LevelButton->RemoveClickHandler(clickHandler_);
    GameView::OnDestroyed();
}

void LevelTestControl::SetLevel(kit::QuibUINormalButton& /*button*/) {
    const std::string text = m_InputField ? m_InputField->GetText() : std::string();
    const std::optional<int> typed = WholeNumber(text);
    if (!typed) {
        eng::Console::LogWarning("LevelTestControl - [" + text + "] is not a whole number");
        return;
    }
    const int level = std::min(*typed, 16);
    game::GLDLevelUnit& unit = gldControl->LevelUnit();
    // Typing 20 gives 16 above, and if the career is at 16 already nothing is saved.
    if (level < 1 || level == unit.CurrLevel()) return;
    ShowLevel(level);
    unit.SetCurrLevel(level);
    // Comes after SetCurrLevel, so that the save is made with the new level in place.
    gldControl->SaveState();
}

void LevelTestControl::ShowLevel(int level) {
    if (m_TextButton) m_TextButton->text = "level = " + std::to_string(level);
}

}  // namespace devtools
