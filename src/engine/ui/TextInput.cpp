/*
 * Edits a UTF-8 string from the typed input while focused, counting and erasing by code point, not
 * by byte. A click sets the focus; each tick then either ends the edit or applies the typed bytes
 * in order and refreshes the shown text. Focus is lost through EndEdit alone, which tells the end
 * action.
 */
#include "engine/ui/TextInput.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEventSystem.h"

namespace eng {

namespace {

// Continuation bytes have the form 10xxxxxx: of é (C3 A9), A9 matches and C3 does not.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Removes the last UTF-8 code point.
void EraseLast(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

size_t CodePoints(const std::string& text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuation(c); }));
}

}  // namespace

void TextInput::SetText(std::string text) {
    text_ = std::move(text);
    Show();
}

void TextInput::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) focused_ = true;
}

void TextInput::Tick() {
    if (!focused_) return;
    // Checked before input is read, so text typed in the frame of a press elsewhere is not taken.
    if (!IsInteractable() || PressedElsewhere()) {
        EndEdit();
        return;
    }
    const std::string& typed = Input::InputString();
    if (typed.empty()) return;
    size_t count = CodePoints(text_);
    bool dropping = false;  // the bytes of a character over the limit
    for (const char c : typed) {
        if (c == '\b') {
            EraseLast(text_);
            count = CodePoints(text_);
        } else if (IsContinuation(c)) {
            if (!dropping) text_ += c;
        } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
            // Decided at the lead byte and held for the continuation bytes after it, so a
            // character is kept or dropped whole.
            dropping = characterLimit > 0 && count >= static_cast<size_t>(characterLimit);
            if (dropping) continue;
            text_ += c;
            ++count;
        }
    }
    Show();
}

void TextInput::OnDeactivated() {
    if (focused_) EndEdit();
}

void TextInput::EndEdit() {
    // Cleared first, so a listener that deactivates this field does not end the edit again.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

bool TextInput::PressedElsewhere() const {
    return std::any_of(Input::Touches().begin(), Input::Touches().end(), [this](const Touch& t) {
        if (t.phase != TouchPhase::Began) return false;
        const std::vector<Graphic*> hits = UiEventSystem::HitAll(t.position);
        if (hits.empty()) return true;
        const Transform& top = hits.front()->GetTransform();
        return &top != &GetTransform() && !top.IsChildOf(&GetTransform());
    });
}

void TextInput::Show() {
    if (textComponent) textComponent->text = text_;
}

}  // namespace eng
