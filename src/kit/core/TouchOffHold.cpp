/*
 * Takes a touch hold from the current main controller and gives it back at most once. Take ties
 * the token to the controller that issued it, a move hands both on and zeroes the source's token,
 * and Release returns the token. Token 0 means nothing is held.
 */
#include "kit/core/TouchOffHold.h"

#include <utility>

#include "kit/core/QuibMainHolder.h"
#include "kit/core/QuibModuleContainer.h"

namespace kit {

TouchOffHold::TouchOffHold(QuibModuleContainer& controller, int token)
    : controller_(&controller), token_(token) {}

TouchOffHold TouchOffHold::Take() {
    IQuibMainControl* control = QuibMainHolder::Control();
    if (!control) return {};
    return {*QuibMainHolder::Controller(), control->AddTouchHold()};
}

TouchOffHold::TouchOffHold(TouchOffHold&& other) noexcept
    : controller_(std::move(other.controller_)), token_(std::exchange(other.token_, 0)) {}

TouchOffHold& TouchOffHold::operator=(TouchOffHold&& other) noexcept {
    if (this != &other) {
        // The hold already owned goes back first; overwriting its token would leave touch off for
        // good.
        Release();
        controller_ = std::move(other.controller_);
        token_ = std::exchange(other.token_, 0);
    }
    return *this;
}

void TouchOffHold::Release() {
    if (!token_) return;
    // Given back to the controller it came from, while that one lives.
    if (auto* control = dynamic_cast<IQuibMainControl*>(controller_.Get()))
        control->RemoveTouchHold(token_);
    token_ = 0;
    controller_.Reset();
}

}  // namespace kit
