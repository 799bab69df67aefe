/*
 * Hides the panel at start, toggles it on request and tidies the entered player id, doing nothing
 * where a reference is unset.
 */
#include "devtools/panel/DebugCanvas.h"

#include <string>

#include "engine/Console.h"

namespace devtools {

namespace {
std::string Trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    // A non-blank was found above, so the search from the end succeeds too: " 42\n" gives first 1,
    // last 2 and "42".
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}
}  // namespace

void DebugCanvas::OnStarted() {
    if (debugPanel) debugPanel->SetActive(false);
}

void DebugCanvas::ToggleDebugPanel() {
    if (debugPanel) debugPanel->SetActive(!debugPanel->ActiveSelf());
}

void DebugCanvas::SelectPlayerId() {
    if (!playerIdInput) return;
    playerIdInput->SetText(Trimmed(playerIdInput->GetText()));
    eng::Console::Log("Debug - set player ID to " + playerIdInput->GetText());
}

}  // namespace devtools
