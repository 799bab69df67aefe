#pragma once
// A kit button that carries one value ("m_Data" in scene files) and, after the normal click (the
// click signal carrying the button), hands itself as its concrete class to OnClickAction:
//   class ColorButton : public QuibUIDataButton<ColorButton, eng::Color> {};
// The action gets null when the button is not of that class.
#include <functional>
#include <utility>

#include "engine/Ref.h"
#include "kit/ui/QuibUINormalButton.h"

namespace kit {

template <class Button, class Data>
class QuibUIDataButton : public QuibUINormalButton {
public:
    std::function<void(Button*)> OnClickAction;

    template <class V>
    void Fields(V& v) {
        QuibUINormalButton::Fields(v);
        v("m_Data", m_Data);
    }

    const Data& ButtonData() const { return m_Data; }
    void SetButtonData(Data data) { m_Data = std::move(data); }

    void OnClick() override {
        const eng::Ref<QuibUINormalButton> self = this;
        QuibUINormalButton::OnClick();
        // As in the base click: a click listener may have freed the button.
        if (!self || !OnClickAction) return;
        const auto action = OnClickAction;  // the action may replace itself
        action(dynamic_cast<Button*>(this));
    }

protected:
    Data m_Data{};
};

}  // namespace kit
