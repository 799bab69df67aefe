#pragma once
// Makes enumerable actions from plain actions, routine factories and predicates, and combines
// routines one after another (Serialize, Concat) or side by side (Parallelize).
//
//   auto load = EnumerableAction::Create(LoadRoutine, 3, "load");     // a named routine factory
//   auto both = EnumerableAction::Concat(load, EnumerableAction::Create([] { Log(); }));
//   auto wait = EnumerableAction::Create([&] { return ready; });      // a predicate, tested per
//   frame
//
// Nothing here catches: a failure in a factory, action, predicate, result getter or routine step
// leaves the step and reaches whoever stepped the routine.
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "kernel/tasks/IEnumerableAction.h"

namespace kernel {

class EnumerableAction {
public:
    // The estimate of actions that cannot tell how long they take: progress stays near 0.
    static constexpr int kLargestEstimate = 2147483647;

    // An action over a routine factory, with a result getter called when a run ends.
    template <class T = void>
    class Action : public IEnumerableAction<T>, public std::enable_shared_from_this<Action<T>> {
    public:
        using ResultHandler = typename IEnumerableAction<T>::ResultHandler;
        using ResultGetter = std::function<T()>;
        using IEnumerableAction<T>::Run;

        Action(RoutineMaker actionFactory, ResultGetter resultGetter, int estimatedIterations,
               std::string name)
            : _actionFactory(std::move(actionFactory)),
              _resultGetter(std::move(resultGetter)),
              _estimatedIterations(estimatedIterations),
              _name(std::move(name)) {}

        const std::string& Name() const override { return _name; }
        float EstimateProgress(int iteration) const override {
            return static_cast<float>(iteration) / static_cast<float>(_estimatedIterations);
        }
        // The inner routine is made here, not at the first step.
        eng::Routine Run() override {
            return Enumerate(_actionFactory(), this->weak_from_this().lock());
        }
        eng::Routine Run(ResultHandler handler) override {
            SubscribeResultSet(std::move(handler));
            return Run();
        }
        int SubscribeResultSet(ResultHandler handler) override {
            return resultSet_.Subscribe(std::move(handler));
        }
        void UnsubscribeResultSet(int id) override { resultSet_.Unsubscribe(id); }

    private:
        // Passes the inner routine's waits through; in the step in which it ends, gets the result
        // and announces it. `keep` holds the action for as long as the run lasts.
        eng::Routine Enumerate(eng::Routine inner, std::shared_ptr<const void> keep) {
            (void)keep;
            while (inner.MoveNext()) co_yield std::move(inner.Current());
            if constexpr (std::is_void_v<T>) {
                if (_resultGetter) _resultGetter();
                resultSet_.Raise();
            } else {
                const T result = _resultGetter();
                resultSet_.Raise(result);
            }
        }

        RoutineMaker _actionFactory;
        ResultGetter _resultGetter;
        int _estimatedIterations;
        std::string _name;
        typename ResultEventOf<T>::Type resultSet_;
    };

    // The shared action "NullAction": one estimated step, ends at its first step.
    static const std::shared_ptr<IEnumerableAction<>>& Null();

    // From a plain action (run in the first step), a routine factory, or a predicate (tested at
    // every step, the first included, until it holds; no time limit). Empty name, largest estimate.
    template <class F>
    requires std::invocable<F&>
    static std::shared_ptr<IEnumerableAction<>> Create(F work) {
        using R = std::invoke_result_t<F&>;
        if constexpr (std::is_same_v<R, eng::Routine>) {
            return Create(RoutineMaker(std::move(work)), kLargestEstimate, "");
        } else if constexpr (std::is_same_v<R, bool>) {
            return Create(WaitForMaker(std::function<bool()>(std::move(work))), kLargestEstimate,
                          "");
        } else {
            static_assert(std::is_void_v<R>,
                          "an action returns nothing, a predicate bool, a factory a routine");
            return Create(WrapActionMaker(std::function<void()>(std::move(work))), kLargestEstimate,
                          "");
        }
    }
    static std::shared_ptr<IEnumerableAction<>> Create(RoutineMaker routineFactory,
                                                       int estimatedIterations, std::string name);

    // With a result: the getter is called in the step in which a run ends.
    template <class G>
    requires std::invocable<G&> &&
        (!std::is_void_v<std::invoke_result_t<G&>>)static auto Create(RoutineMaker routineFactory,
                                                                      G resultGetter) {
        return Create(std::move(routineFactory), std::move(resultGetter), kLargestEstimate, "");
    }
    template <class G>
    requires std::invocable<G&> &&
        (!std::is_void_v<std::invoke_result_t<G&>>)static auto Create(RoutineMaker routineFactory,
                                                                      G resultGetter,
                                                                      int estimatedIterations) {
        return Create(std::move(routineFactory), std::move(resultGetter), estimatedIterations,
                      "<unkonwn>");
    }
    template <class G>
    requires std::invocable<G&> &&(!std::is_void_v<std::invoke_result_t<G&>>)static auto Create(
        RoutineMaker routineFactory, G resultGetter, int estimatedIterations, std::string name) {
        using T = std::decay_t<std::invoke_result_t<G&>>;
        return std::shared_ptr<IEnumerableAction<T>>(std::make_shared<Action<T>>(
            std::move(routineFactory), std::function<T()>(std::move(resultGetter)),
            estimatedIterations, std::move(name)));
    }

    // Calls the action at its first step and ends in that same step.
    static eng::Routine WrapAction(std::function<void()> action);
    // Ends at its first step.
    static eng::Routine NullAction();
    // Tests the predicate at every step, the first included, and ends in the step in which it
    // holds.
    static eng::Routine WaitFor(std::function<bool()> predicate);
    // One action per step, in order, yielding after each; the step after the last ends it.
    static eng::Routine FromActions(std::vector<std::function<void()>> actions);

    // Runs the factories' routines one after another: each is made when its turn comes, its waits
    // pass through to the host, and one that ends lets the next begin in the same step.
    static RoutineMaker Serialize(std::vector<RoutineMaker> routineFactories);
    // The same over actions (each through its Run()), as an action with empty name and largest
    // estimate.
    static std::shared_ptr<IEnumerableAction<>> Serialize(
        std::vector<std::shared_ptr<IRoutineSource>> actions);
    static RoutineMaker Concat(RoutineMaker routineFactory1, RoutineMaker routineFactory2);
    static std::shared_ptr<IEnumerableAction<>> Concat(std::shared_ptr<IRoutineSource> action1,
                                                       std::shared_ptr<IRoutineSource> action2);

    // Steps all the factories' routines side by side: one step of the parallel routine steps each
    // sub-routine once, whatever it asked to wait for, then yields; it ends one step after the
    // last sub-routine ended, and always yields at least once.
    static RoutineMaker Parallelize(std::vector<RoutineMaker> routineFactories);
    static RoutineMaker ParallelizeExpanded(std::vector<RoutineMaker> routineFactories);

private:
    static RoutineMaker WaitForMaker(std::function<bool()> predicate);
    static RoutineMaker WrapActionMaker(std::function<void()> action);
    static eng::Routine SerialRun(std::vector<RoutineMaker> routineFactories);
    static eng::Routine ParallelRun(std::vector<RoutineMaker> routineFactories);
    static std::vector<RoutineMaker> RunsOf(std::vector<std::shared_ptr<IRoutineSource>> actions);
};

}  // namespace kernel
