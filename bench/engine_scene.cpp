// Loading a scene of 100, 1,000 and 10,000 objects, flat under the scene or in groups of ten, each
// object with a transform and one component of a few fields: the whole load (read, parse,
// describe, build, hooks) beside a plain parse of the same text, each as time per object.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/Behaviour.h"
#include "engine/EngineJson.h"
#include "engine/RegisterEngine.h"
#include "engine/SceneManager.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "foundation/json/DataElement.h"
#include "meta/Json.h"
#include "meta/JsonEvents.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace {

class Marker : public eng::Behaviour {
public:
    int value = 0;
    std::string label;
    eng::Vector3 offset;
    template <class V>
    void Fields(V& v) {
        v("value", value);
        v("label", label);
        v("offset", offset);
    }
};

std::string Object(const std::string& name, const std::string& children) {
    return R"({"name": ")" + name + R"(", "tag": "Untagged", "transform": {"position": [1, 2, 3],
        "rotation": [0, 0, 0], "scale": [1, 1, 1]},
        "components": [{"type": "bench::Marker", "fields": {"value": 7, "label": ")" +
           name + R"(", "offset": [0.5, 1, 0]}}], "children": [)" + children + "]}";
}

// `count` objects: flat, or as groups of one parent and nine children.
std::string SceneText(int count, bool grouped) {
    std::string objects;
    const int step = grouped ? 10 : 1;
    for (int i = 0; i < count; i += step) {
        std::string children;
        for (int c = 1; grouped && c < step; ++c) {
            if (c > 1) children += ',';
            children += Object("child" + std::to_string(i + c), "");
        }
        if (i > 0) objects += ',';
        objects += Object("object" + std::to_string(i), children);
    }
    return R"({"objects": [)" + objects + "]}";
}

void PerObject(benchmark::State& state, int count) {
    state.counters["per_object"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LoadScene(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool grouped = state.range(1) != 0;
    eng::RegisterEngine(meta::Registry::Global());
    meta::Registry::Global().Type<Marker>("bench::Marker").Base<eng::Behaviour>();
    eng::test::TestContent content;
    content.Write("build.json", R"({"scenes": ["Empty", "Big"]})");
    content.Write("Scenes/Empty.scene.json", R"({"objects": []})");
    content.Write("Scenes/Big.scene.json", SceneText(count, grouped));
    eng::test::TestEngine engine(content.Path());
    for (auto _ : state) {
        eng::SceneManager::LoadScene("Big");
        engine.RunFrames(1);
        state.PauseTiming();
        if (eng::SceneManager::GetActiveScene()->Name() != "Big") {
            state.SkipWithError("the scene did not load");
            break;
        }
        eng::SceneManager::LoadScene("Empty");
        engine.RunFrames(1);
        state.ResumeTiming();
    }
    PerObject(state, count);
}

// The same text made a whole document by the project's parser (simdjson's tree copied into it),
// as the load reads the files it does not take straight from the tree.
void BM_ParseSceneText(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string text = SceneText(count, state.range(1) != 0);
    for (auto _ : state) {
        meta::Json json;
        if (!meta::ParseJson(text, json)) state.SkipWithError("not parsed");
        benchmark::DoNotOptimize(json);
    }
    PerObject(state, count);
}

// The same text through the project's own document builder on the library's event parser, which
// the load falls back on for text the quick parser refuses.
void BM_ParseSceneText_Events(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string text = SceneText(count, state.range(1) != 0);
    for (auto _ : state) {
        meta::Json json;
        meta::JsonSyntaxError error;
        if (!meta::detail::ParseJsonByEvents(text, json, error)) state.SkipWithError("not parsed");
        benchmark::DoNotOptimize(json);
    }
    PerObject(state, count);
}

// The same text parsed by the JSON library's own document parser.
void BM_ParseSceneText_Library(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string text = SceneText(count, state.range(1) != 0);
    for (auto _ : state) {
        auto json = nlohmann::ordered_json::parse(text);
        benchmark::DoNotOptimize(json);
    }
    PerObject(state, count);
}

// The same text made a document by the framework's own parser, which configuration documents
// go through.
void BM_ParseSceneText_Framework(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string text = SceneText(count, state.range(1) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(foundation::json::DataElement::Parse(text));
    PerObject(state, count);
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"objects", "grouped"})->Unit(benchmark::kMicrosecond);
    for (int count : {100, 1000, 10000}) {
        for (int grouped : {0, 1}) b->Args({count, grouped});
    }
}
BENCHMARK(BM_LoadScene)->Apply(Sizes);
BENCHMARK(BM_ParseSceneText)->Apply(Sizes);
BENCHMARK(BM_ParseSceneText_Events)->Apply(Sizes);
BENCHMARK(BM_ParseSceneText_Library)->Apply(Sizes);
BENCHMARK(BM_ParseSceneText_Framework)->Apply(Sizes);

}  // namespace
