// Lookups on the paths that run often: a message by method name to a component of a derived
// type, and a small record read from JSON.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace {

struct Base {
    virtual ~Base() = default;
    int hits = 0;
    void Hit(int n) { hits += n; }
};

struct Derived : Base {};

struct ItemData {
    std::string key;
    int value = 0;
    std::vector<int> levels;
    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("value", value);
        v("levels", levels);
    }
};

void BM_CallInheritedMethodByName(benchmark::State& state) {
    meta::Registry registry;
    registry.Type<Base>().Method("Hit", &Base::Hit);
    registry.Type<Derived>().Base<Base>();
    Derived object;
    Base& asBase = object;
    const meta::Arg arg = 1;
    for (auto _ : state) benchmark::DoNotOptimize(registry.Call(asBase, "Hit", arg));
}
BENCHMARK(BM_CallInheritedMethodByName);

void BM_ReadRecord(benchmark::State& state) {
    const meta::Json json = meta::Json::parse(R"({"key": "hat", "value": 3, "levels": [1, 2, 3]})");
    for (auto _ : state) {
        ItemData item;
        benchmark::DoNotOptimize(meta::FromJson(json, item));
    }
}
BENCHMARK(BM_ReadRecord);

}  // namespace
