/*
 * Recounts from the two models on each refresh and keeps no running number, so the signals'
 * arguments are ignored and a badge that fell behind is right again after the next signal.
 */
#include "economy/events/MessagesView.h"

#include "economy/ObjectLists.h"

namespace economy {

void MessagesView::OnRegister() {
    MainView::OnRegister();
    UpdateCounterUI();
}

void MessagesView::AddListeners() {
    // Both listeners are added with this as their owner, the key RemoveListeners uses to take them
    // off; the lambdas hold a bare this.
    eventEndedSignal_->AddListener([this](const std::string&) { UpdateCounterUI(); }, this);
    requestReceivedSignal_->AddListener(
        [this](const std::vector<std::string>&) { UpdateCounterUI(); }, this);
}

void MessagesView::RemoveListeners() {
    eventEndedSignal_->RemoveListeners(this);
    requestReceivedSignal_->RemoveListeners(this);
}

int32_t MessagesView::CalcMessagesCount() const {
    const auto events = [this] {
        return static_cast<int32_t>(eventSystemService->GetEndedEvents().size());
    };
    switch (messagesType) {
        case MessagesViewCounterType::Events:
            return events();
        case MessagesViewCounterType::Requests:
            return requestStateModel->NewRequestsCount();
        case MessagesViewCounterType::All:
            return events() + requestStateModel->NewRequestsCount();
    }
    // Reached when messagesType holds a number outside the enum; a count of 0 hides the badge.
    return 0;
}

void MessagesView::UpdateCounterUI() {
    const int32_t count = CalcMessagesCount();
    ShowCircleAndCounter(count > 0);
    if (count > 0 && newCounter) newCounter->text = std::to_string(count);
}

void MessagesView::ShowCircleAndCounter(bool enabled) {
    SetAllActive(newMessagesArrivedUI, enabled);
    SetAllActive(noNewMessagesUI, !enabled);
}

}  // namespace economy
