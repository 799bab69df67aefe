/*
 * Keeps started routines in a list and resumes them in two passes per frame, one for ordinary
 * waits and one for end-of-frame waits. Each routine is a stack of coroutines whose top runs
 * first; Advance steps it until it yields a wait, and Ready tests that wait in later passes.
 * Finish marks a routine ended, and RemoveEnded drops it from the list once a pass is over.
 */
#include "engine/RoutineScheduler.h"

#include <exception>
#include <string>

#include "engine/Console.h"
#include "engine/Time.h"

namespace eng {

bool RoutineHandle::IsDone() const { return !state_ || state_->done; }

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->owner = owner;
    state->stack.push_back(std::move(routine));
    routines_.push_back(state);
    // Runs after the state is listed, so a StopAll made from this first step finds it.
    Advance(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::Finish(RoutineState& state) {
    state.done = true;
    // A routine stopped from inside its own step keeps its frames until the step returns.
    if (!state.running) {
        state.stack.clear();
        state.wait = NextFrame{};
    }
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (handle.state_ && !handle.state_->done) Finish(*handle.state_);
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (auto& state : routines_) {
        if (state->owner == owner && !state->done) Finish(*state);
    }
}

void RoutineScheduler::Clear() {
    for (auto& state : routines_) Finish(*state);
    routines_.clear();
}

// Loops so that nested routines cost no frame: if A yields B and B yields Seconds{2}, one call
// leaves the stack at A, B with a two-second wait. When B ends it is popped and A is stepped in
// the same call.
void RoutineScheduler::Advance(RoutineState& state) {
    state.running = true;
    bool more = false;
    while (!state.done && !state.stack.empty()) {
        try {
            more = state.stack.back().MoveNext();
        } catch (const std::exception& e) {
            Console::LogException(e.what());
            state.done = true;
        } catch (...) {
            Console::LogException("unknown exception in a routine");
            state.done = true;
        }
        if (state.done) break;
        if (!more) {
            state.stack.pop_back();
            continue;  // the routine that waited on the nested one goes on at once
        }
        WaitValue& wait = state.stack.back().Current();
        if (Routine* nested = std::get_if<Routine>(&wait)) {
            // Taken out of the outer promise, so the stack alone owns it; an empty Routine is
            // popped on the next turn.
            Routine inner = std::move(*nested);
            state.stack.push_back(std::move(inner));
            continue;
        }
        state.wait = std::move(wait);
        state.yieldFrame = Time::FrameCount();
        if (const Seconds* s = std::get_if<Seconds>(&state.wait)) {
            state.resumeAt = Time::GameTime() + static_cast<double>(s->value);
        } else if (const RealSeconds* r = std::get_if<RealSeconds>(&state.wait)) {
            state.resumeAt = Time::RealTimeSinceStartup() + static_cast<double>(r->value);
        }
        break;
    }
    // Must be reset before Finish, which frees the frames only when no step is running; this is
    // where a routine that stopped itself is released.
    state.running = false;
    if (state.stack.empty()) state.done = true;
    if (state.done) Finish(state);
}

bool RoutineScheduler::Ready(const RoutineState& state, Pass pass) const {
    if (state.done) return false;
    const bool endOfFrame = std::holds_alternative<EndOfFrame>(state.wait);
    if (pass == Pass::EndOfFrame) return endOfFrame;
    // A wait yielded in frame 10 is not over before frame 11, even Seconds{0}; the end-of-frame
    // pass skips this test and can resume in frame 10.
    if (endOfFrame || Time::FrameCount() <= state.yieldFrame) return false;
    return std::visit(
        [&](const auto& w) -> bool {
            using W = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<W, Seconds>) {
                return Time::GameTime() >= state.resumeAt;
            } else if constexpr (std::is_same_v<W, RealSeconds>) {
                return Time::RealTimeSinceStartup() >= state.resumeAt;
            } else if constexpr (std::is_same_v<W, RoutineHandle>) {
                return w.IsDone();
            } else if constexpr (std::is_same_v<W, AsyncOperationPtr>) {
                // A null request counts as over.
                return !w || w->IsDone();
            } else {
                return true;
            }
        },
        static_cast<const WaitValue::variant&>(state.wait));
}

void RoutineScheduler::ResumeWaiting() {
    // Routines started during this pass have run their first step already: leave them be.
    const size_t count = routines_.size();
    // Indexes, not iterators: a step may call Start, whose push_back can reallocate the list.
    for (size_t i = 0; i < count; ++i) {
        RoutineState& state = *routines_[i];
        if (Ready(state, Pass::Frame)) Advance(state);
    }
    RemoveEnded();
}

void RoutineScheduler::ResumeEndOfFrame() {
    // One pass over the routines present now: one that waits for the end of the frame again
    // resumes at the next frame's end.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& state = *routines_[i];
        if (Ready(state, Pass::EndOfFrame)) Advance(state);
    }
    RemoveEnded();
}

void RoutineScheduler::RemoveEnded() {
    std::erase_if(routines_, [](const auto& state) {
        if (!state->done || state->running) return false;
        state->stack.clear();
        return true;
    });
}

}  // namespace eng
