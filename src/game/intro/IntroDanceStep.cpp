/*
 * Pairs a completion flag with one stored action, so either may come first.
 */
#include "game/intro/IntroDanceStep.h"

#include <utility>

namespace game {

void IntroDanceStep::SetEndAction(std::function<void()> action) {
    if (completed_) {
        if (action) action();
        return;
    }
    endAction_ = std::move(action);
}

void IntroDanceStep::Complete() {
    if (completed_) return;
    completed_ = true;
    // The member is already empty while the action runs.
    if (endAction_) std::exchange(endAction_, nullptr)();
}

}  // namespace game
