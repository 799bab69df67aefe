#include "kit/core/TouchOffHold.h"

#include <utility>

#include "kit/main/QuibMainController.h"

namespace kit {

TouchOffHold::TouchOffHold(QuibMainController& controller, int token)
    : controller_(&controller), token_(token) {}

TouchOffHold TouchOffHold::Take() {
    QuibMainController* controller = QuibMainController::Instance();
    if (!controller) return {};
    return {*controller, controller->AddTouchHold()};
}

TouchOffHold::TouchOffHold(TouchOffHold&& other) noexcept
    : controller_(std::move(other.controller_)), token_(std::exchange(other.token_, 0)) {}

TouchOffHold& TouchOffHold::operator=(TouchOffHold&& other) noexcept {
    if (this != &other) {
        Release();
        controller_ = std::move(other.controller_);
        token_ = std::exchange(other.token_, 0);
    }
    return *this;
}

void TouchOffHold::Release() {
    if (!token_) return;
    if (QuibMainController* controller = controller_.Get()) controller->RemoveTouchHold(token_);
    token_ = 0;
    controller_.Reset();
}

}  // namespace kit
