// The container's hot paths: a singleton lookup, and a signal with one payload value dispatched
// to a sequence of three commands (each made, injected with the payload and a singleton, run).
#include <benchmark/benchmark.h>

#include "meta/TypeBuilder.h"
#include "platform/ioc/Context.h"

namespace {

struct Counter {
    long total = 0;
};

struct AddSignal : ioc::Signal<int> {};

struct AddCommand : ioc::Command {
    Counter* counter = nullptr;
    int amount = 0;
    // Names the members to be filled: the counter comes from the singleton binding and the amount
    // from the signal's int payload.
    template <class I>
    void Inject(I& in) {
        in(counter);
        in(amount);
    }
    void Execute() override { counter->total += amount; }
};
// These inherit Inject and Execute unchanged; they exist so that the sequence holds three distinct
// command types, each registered and bound by itself.
struct SecondCommand : AddCommand {};
struct ThirdCommand : AddCommand {};

void BM_ResolveSingleton(benchmark::State& state) {
    meta::Registry registry;
    registry.Type<Counter>();
    ioc::Context context(registry);
    context.Injection().Bind<Counter>().ToSingleton().CrossContext();
    for (auto _ : state) benchmark::DoNotOptimize(context.Injection().GetInstance<Counter>());
}
BENCHMARK(BM_ResolveSingleton);

void BM_DispatchToThreeCommandsInSequence(benchmark::State& state) {
    meta::Registry registry;
    registry.Type<Counter>();
    registry.Type<AddCommand>();
    registry.Type<SecondCommand>();
    registry.Type<ThirdCommand>();
    registry.Type<AddSignal>();
    ioc::Context context(registry);
    context.Injection().Bind<Counter>().ToSingleton();
    context.Commands()
        .Bind<AddSignal>()
        .To<AddCommand>()
        .To<SecondCommand>()
        .To<ThirdCommand>()
        .InSequence();
    // Fetched once, outside the loop, so that the lookup is not part of the timed dispatch.
    AddSignal& signal = *context.Injection().GetInstance<AddSignal>();
    // Each of the three commands adds the payload of 1 to the same Counter, so one dispatch raises
    // total by 3.
    for (auto _ : state) signal.Dispatch(1);
    // Reading the total afterwards gives the commands' work a visible use.
    benchmark::DoNotOptimize(context.Injection().GetInstance<Counter>()->total);
}
BENCHMARK(BM_DispatchToThreeCommandsInSequence);

}  // namespace
