/*
 * Starts routines on this behaviour and builds its waits from two small coroutines, one polling a
 * predicate each frame and one yielding two handles in turn. Wait polls the task's state, while
 * StartWait polls a flag that the task's Done handler sets. A single static pointer, shared by all
 * hosts, names the registered one.
 */
#include "kernel/tasks/RoutineFactory.h"

#include <limits>

#include "engine/Time.h"
#include "foundation/log/Debugger.h"

namespace kernel {

using foundation::Debugger;

RoutineFactory* RoutineFactory::instance_ = nullptr;

RoutineFactory::~RoutineFactory() {
    // Another host's end leaves the pointer alone; after the registered one goes, Instance() makes
    // a new host.
    if (instance_ == this) instance_ = nullptr;
}

RoutineFactory& RoutineFactory::Instance() {
    if (!instance_) instance_ = &MakeLastingHost<RoutineFactory>("RoutineFactory");
    return *instance_;
}

void RoutineFactory::OnCreated() {
    if (!instance_) instance_ = this;
}

eng::RoutineHandle RoutineFactory::StartRoutine(RoutineMaker routineFactory) {
    Debugger::Assert(static_cast<bool>(routineFactory), "serialAction parameter cannot be null!");
    return eng::Behaviour::StartRoutine(routineFactory());
}

eng::RoutineHandle RoutineFactory::StartRoutine(std::shared_ptr<IRoutineSource> enumerableAction) {
    // A null action leaves `run` empty, so the other overload's assertion reports it before
    // anything calls through the null pointer.
    RoutineMaker run;
    if (enumerableAction) run = [action = std::move(enumerableAction)] { return action->Run(); };
    return StartRoutine(std::move(run));
}

eng::Routine RoutineFactory::WaitBoth(eng::RoutineHandle routine1, eng::RoutineHandle routine2) {
    co_yield routine1;
    co_yield routine2;
}

eng::RoutineHandle RoutineFactory::Concat(eng::RoutineHandle routine1,
                                          eng::RoutineHandle routine2) {
    return eng::Behaviour::StartRoutine(WaitBoth(std::move(routine1), std::move(routine2)));
}

// A first reading of 10 s with a time-out of 2 gives up at 12; a time-out of 0 tests the predicate
// once and ends. The handle does not tell which of the two ended the wait.
eng::Routine RoutineFactory::WaitFor(std::function<bool()> predicate, float timeout) {
    // A negative time-out means none, as everywhere in the task machinery.
    const float deadline = timeout < 0 ? std::numeric_limits<float>::max()
                                       : eng::Time::RealTimeSinceStartup() + timeout;
    while (!predicate() && eng::Time::RealTimeSinceStartup() < deadline) co_yield eng::NextFrame{};
}

eng::RoutineHandle RoutineFactory::Wait(std::shared_ptr<ITask<>> task) {
    return Wait(std::move(task), kNoTimeout);
}

eng::RoutineHandle RoutineFactory::Wait(std::shared_ptr<ITask<>> task, float timeout) {
    Debugger::Assert(task != nullptr, "task parameter cannot be null!");
    // The predicate owns a reference, so the task stays alive while it is waited for.
    return eng::Behaviour::StartRoutine(WaitFor(
        [task = std::move(task)] { return TaskStateExtensions::IsDone(task->State()); }, timeout));
}

eng::RoutineHandle RoutineFactory::StartWait(std::shared_ptr<ITask<>> task) {
    return StartWait(std::move(task), kNoTimeout);
}

eng::RoutineHandle RoutineFactory::StartWait(std::shared_ptr<ITask<>> task, float timeout) {
    Debugger::Assert(task != nullptr, "task parameter cannot be null!");
    // The wait tests before the task starts, so even a task that ends inside Start is seen one
    // frame later.
    auto ended = std::make_shared<bool>(false);
    eng::RoutineHandle wait =
        eng::Behaviour::StartRoutine(WaitFor([ended] { return *ended; }, kNoTimeout));
    // The time-out goes to the task alone; when it strikes, the task raises Done, and that ends
    // the wait.
    task->Start([ended](TaskEnding) { *ended = true; }, timeout);
    return wait;
}

}  // namespace kernel
