/*
 * Moves, steps and frees a coroutine frame, which one Routine owns at a time.
 */
#include "engine/Routine.h"

namespace eng {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (h_) h_.destroy();
        h_ = std::exchange(other.h_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

bool Routine::MoveNext() {
    if (!h_ || h_.done()) return false;
    h_.resume();
    if (h_.promise().exception) {
        // The promise is cleared before the throw; the coroutine is then done, so another MoveNext
        // returns false.
        std::exception_ptr e = std::exchange(h_.promise().exception, nullptr);
        std::rethrow_exception(e);
    }
    return !h_.done();
}

Routine::WaitValue& Routine::Current() { return h_.promise().current; }

bool Routine::Done() const { return !h_ || h_.done(); }

}  // namespace eng
