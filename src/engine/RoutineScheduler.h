#pragma once
// Runs the routines started on behaviours: the first step inside the start call, later steps
// once their wait is over (step 6 of the frame, or step 10 for end-of-frame waits). A routine ends
// when it returns, when it is stopped, when its behaviour is destroyed or its object deactivated,
// or when a step throws (logged as an exception entry; the other routines go on).
#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace eng {

class Behaviour;

struct RoutineState {
    Behaviour* owner = nullptr;
    std::vector<Routine> stack;  // the started routine first, nested routines above it
    WaitValue wait;
    int yieldFrame = 0;
    double resumeAt = 0;  // game or real time for the timed waits
    bool done = false;
    bool running = false;
};

class RoutineScheduler {
public:
    RoutineHandle Start(Behaviour* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Behaviour* owner);
    // Step 6 of the frame: resume every routine whose wait (other than end of frame) is over.
    void ResumeWaiting();
    // Step 10 of the frame: resume the routines waiting for the end of the frame.
    void ResumeEndOfFrame();
    size_t Count() const { return routines_.size(); }
    void Clear();

private:
    enum class Pass { Frame, EndOfFrame };
    bool Ready(const RoutineState& state, Pass pass) const;
    // Steps the routine until it waits for something or ends.
    void Advance(RoutineState& state);
    void Finish(RoutineState& state);
    void RemoveEnded();

    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace eng
