#include "kernel/tasks/EnumerableAction.h"

#include "kernel/tasks/RoutineStepper.h"

namespace kernel {

const std::shared_ptr<IEnumerableAction<>>& EnumerableAction::Null() {
    static const std::shared_ptr<IEnumerableAction<>> null =
        Create([] { return NullAction(); }, 1, "NullAction");
    return null;
}

std::shared_ptr<IEnumerableAction<>> EnumerableAction::Create(RoutineMaker routineFactory,
                                                              int estimatedIterations,
                                                              std::string name) {
    return std::make_shared<Action<>>(std::move(routineFactory), nullptr, estimatedIterations,
                                      std::move(name));
}

eng::Routine EnumerableAction::WrapAction(std::function<void()> action) {
    action();
    co_return;
}

eng::Routine EnumerableAction::NullAction() { co_return; }

eng::Routine EnumerableAction::WaitFor(std::function<bool()> predicate) {
    while (!predicate()) co_yield eng::NextFrame{};
}

eng::Routine EnumerableAction::FromActions(std::vector<std::function<void()>> actions) {
    for (auto& action : actions) {
        action();
        co_yield eng::NextFrame{};
    }
}

RoutineMaker EnumerableAction::WaitForMaker(std::function<bool()> predicate) {
    return [predicate = std::move(predicate)] { return WaitFor(predicate); };
}

RoutineMaker EnumerableAction::WrapActionMaker(std::function<void()> action) {
    return [action = std::move(action)] { return WrapAction(action); };
}

eng::Routine EnumerableAction::SerialRun(std::vector<RoutineMaker> routineFactories) {
    for (auto& factory : routineFactories) {
        eng::Routine sub = factory();
        while (sub.MoveNext()) co_yield std::move(sub.Current());
    }
}

RoutineMaker EnumerableAction::Serialize(std::vector<RoutineMaker> routineFactories) {
    return [factories = std::move(routineFactories)] { return SerialRun(factories); };
}

std::vector<RoutineMaker> EnumerableAction::RunsOf(
    std::vector<std::shared_ptr<IRoutineSource>> actions) {
    std::vector<RoutineMaker> runs;
    runs.reserve(actions.size());
    for (auto& action : actions)
        runs.push_back([action = std::move(action)] { return action->Run(); });
    return runs;
}

std::shared_ptr<IEnumerableAction<>> EnumerableAction::Serialize(
    std::vector<std::shared_ptr<IRoutineSource>> actions) {
    return Create(Serialize(RunsOf(std::move(actions))));
}

RoutineMaker EnumerableAction::Concat(RoutineMaker routineFactory1, RoutineMaker routineFactory2) {
    return Serialize(
        std::vector<RoutineMaker>{std::move(routineFactory1), std::move(routineFactory2)});
}

std::shared_ptr<IEnumerableAction<>> EnumerableAction::Concat(
    std::shared_ptr<IRoutineSource> action1, std::shared_ptr<IRoutineSource> action2) {
    return Serialize(
        std::vector<std::shared_ptr<IRoutineSource>>{std::move(action1), std::move(action2)});
}

// Every sub-routine is stepped once per step of the group: what it hands over to wait for (seconds,
// another routine, an engine request) is not waited for. A nested routine runs in its place.
eng::Routine EnumerableAction::ParallelRun(std::vector<RoutineMaker> routineFactories) {
    std::vector<RoutineStepper> active;
    active.reserve(routineFactories.size());
    for (auto& factory : routineFactories) active.emplace_back(factory());
    std::vector<RoutineStepper> next;
    for (;;) {
        next.clear();
        for (auto& sub : active) {
            if (!sub.Step()) continue;
            next.push_back(std::move(sub));
        }
        co_yield eng::NextFrame{};
        std::swap(active, next);
        if (active.empty()) co_return;
    }
}

RoutineMaker EnumerableAction::Parallelize(std::vector<RoutineMaker> routineFactories) {
    return [factories = std::move(routineFactories)] { return ParallelRun(factories); };
}

RoutineMaker EnumerableAction::ParallelizeExpanded(std::vector<RoutineMaker> routineFactories) {
    return Parallelize(std::move(routineFactories));
}

}  // namespace kernel
