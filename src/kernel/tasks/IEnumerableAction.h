#pragma once
// An enumerable action: a named piece of asynchronous work that can be run any number of times.
// Each Run() makes a fresh routine; the routine's end announces the run's result on ResultSet.
// A task runs the routine once per frame on a routine host and reports progress from the
// action's estimate of how many steps it takes.
//
// IEnumerableAction<> has no result (its ResultSet carries nothing); IEnumerableAction<T> a T.
#include <functional>
#include <string>

#include "engine/Routine.h"
#include "kernel/tasks/Event.h"

namespace kernel {

// A callable that makes a fresh routine each time it is called.
using RoutineMaker = std::function<eng::Routine()>;

// What a task needs of any action, whatever its result type.
class IRoutineSource {
public:
    virtual ~IRoutineSource() = default;
    // A fresh routine for one run.
    virtual eng::Routine Run() = 0;
    // `iteration` divided by the estimated number of steps (not capped at 1).
    virtual float EstimateProgress(int iteration) const = 0;
    virtual const std::string& Name() const = 0;
};

// A result's handler and event: with no result type they carry nothing.
template <class T>
struct ResultHandlerOf {
    using Type = std::function<void(const T&)>;
};
template <>
struct ResultHandlerOf<void> {
    using Type = std::function<void()>;
};
template <class T>
struct ResultEventOf {
    using Type = Event<const T&>;
};
template <>
struct ResultEventOf<void> {
    using Type = Event<>;
};

template <class T = void>
class IEnumerableAction : public IRoutineSource {
public:
    using ResultHandler = typename ResultHandlerOf<T>::Type;
    using IRoutineSource::Run;

    virtual int SubscribeResultSet(ResultHandler handler) = 0;
    virtual void UnsubscribeResultSet(int id) = 0;
    // Subscribes `handler` for good (later runs reach it too), then Run().
    virtual eng::Routine Run(ResultHandler handler) = 0;
};

}  // namespace kernel
