#include "kit/ui/QuibUINormalButton.h"

#include "kit/core/QuibMainController.h"

namespace kit {

void QuibUINormalButton::SetButtonID(QuibUIButtonID id) {
    buttonId.SetFirstUsed(true);
    buttonId.SetFirst(id);
}

void QuibUINormalButton::SetButtonKey(std::string key) {
    buttonId.SetFirstUsed(false);
    buttonId.SetSecond(std::move(key));
}

int QuibUINormalButton::AddClickHandler(ClickHandler handler) {
    auto next = std::make_shared<std::vector<std::pair<int, ClickHandler>>>(*clickHandlers_);
    next->emplace_back(++nextHandlerId_, std::move(handler));
    clickHandlers_ = std::move(next);
    return nextHandlerId_;
}

void QuibUINormalButton::RemoveClickHandler(int id) {
    auto next = std::make_shared<std::vector<std::pair<int, ClickHandler>>>(*clickHandlers_);
    std::erase_if(*next, [id](const auto& entry) { return entry.first == id; });
    clickHandlers_ = std::move(next);
}

void QuibUINormalButton::OnButtonClick() {
    if (IsTouchEnabled() && handleClick) OnClick();
}

void QuibUINormalButton::OnPointerClick(const eng::PointerEvent& /*event*/) { OnButtonClick(); }

bool QuibUINormalButton::IsTouchEnabled() const {
    QuibMainController* controller = QuibMainController::Instance();
    return controller && controller->TouchEnable();
}

void QuibUINormalButton::OnClick() {
    const eng::Ref<QuibUINormalButton> self = this;
    if (uiButtonClickSignal) uiButtonClickSignal->Dispatch(this);
    if (!self) return;
    const auto snapshot = clickHandlers_;
    for (const auto& [id, handler] : *snapshot) handler(*this);
}

}  // namespace kit
