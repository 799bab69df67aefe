#pragma once
// A one-line text field. A click on it focuses it; while focused it takes the text typed in each
// frame (a backspace removes the last character; line breaks and other control characters are
// dropped), and a press anywhere off it ends the focus, as does losing interactability. The
// text, when it has one, is shown in `textComponent`. When the focus ends, `onEndEdit` is told
// the text as it stands. A character limit above 0 drops typed characters beyond it.
#include <string>

#include "engine/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiAction.h"

namespace eng {

class Text;

class TextInput : public Selectable, public PointerClickHandler {
public:
    Ref<Text> textComponent;
    UiAction<std::string> onEndEdit;
    int characterLimit = 0;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("text", text_);
        v("textComponent", textComponent);
        v("onEndEdit", onEndEdit);
        v("characterLimit", characterLimit);
        Show();
    }

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    bool IsFocused() const { return focused_; }

    void OnPointerClick(const PointerEvent& event) override;
    void Tick() override;
    void OnDeactivated() override;

private:
    [[nodiscard]] bool PressedElsewhere() const;
    void EndEdit();
    void Show();

    std::string text_;
    bool focused_ = false;
};

}  // namespace eng
