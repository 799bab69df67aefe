// Instantiating an object template of 50 objects with 100 components (each with a few fields and
// a reference inside the template), hooks included.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Behaviour.h"
#include "engine/EngineJson.h"
#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/RegisterEngine.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace {

// Times the building of an object tree from a template that is itself built as JSON text. The text
// is written to a content folder and loaded once, before the timed loop; each iteration then
// instantiates the loaded template and destroys the result off the clock. The type and field names
// in the text have to match the ones registered and visited here.
class Widget : public eng::Behaviour {
public:
    int value = 0;
    std::string label;
    eng::Vector3 offset;
    eng::Ref<eng::SceneObject> anchor;
    // Visits the fields by the keys the template text uses; the counter of created hooks is left
    // out, so it is not template data.
    template <class V>
    void Fields(V& v) {
        v("value", value);
        v("label", label);
        v("offset", offset);
        v("anchor", anchor);
    }
    void OnCreated() override { ++created; }
    int created = 0;
};

class Tint : public eng::Behaviour {
public:
    eng::Color color;
    bool glow = false;
    template <class V>
    void Fields(V& v) {
        v("color", color);
        v("glow", glow);
    }
};

// A root with 7 groups of 7 leaves: 50 objects, two components on each.
std::string MakeTemplate() {
    // The name doubles as the id, so names must differ within the template: leaves carry both
    // indices, as in leaf3_5. The anchor of each object, the root's own included, refers to the id
    // "root".
    const auto object = [](const std::string& name, const std::string& children) {
        return R"({"id": ")" + name + R"(", "name": ")" + name +
               R"(", "transform": {"position": [1, 2, 3]},
            "components": [{"type": "bench::Widget", "fields": {"value": 7, "label": ")" +
               name +
               R"(", "offset": [0.5, 1, 0], "anchor": {"ref": "root"}}},
                           {"type": "bench::Tint", "fields": {"color": [1, 0.5, 0.25], "glow": true}}],
            "children": [)" +
               children + "]}";
    };
    std::string groups;
    for (int g = 0; g < 7; ++g) {
        std::string leaves;
        for (int l = 0; l < 7; ++l) {
            // The comma goes before each leaf but the first, since JSON allows no trailing one.
            if (l > 0) leaves += ',';
            leaves += object("leaf" + std::to_string(g) + "_" + std::to_string(l), "");
        }
        if (g > 0) groups += ',';
        groups += object("group" + std::to_string(g), leaves);
    }
    return object("root", groups);
}

void BM_InstantiateTemplateOf50ObjectsAnd100Components(benchmark::State& state) {
    eng::RegisterEngine(meta::Registry::Global());
    // Both types are registered under the names the text gives, before the template is loaded.
    meta::Registry::Global().Type<Widget>("bench::Widget").Base<eng::Behaviour>();
    meta::Registry::Global().Type<Tint>("bench::Tint").Base<eng::Behaviour>();
    eng::test::TestContent content;
    content.Write("Resources/Big.tmpl.json", MakeTemplate());
    eng::test::TestEngine engine(content.Path());
    const auto big = eng::Resources::Load<eng::ObjectTemplate>("Big");
    if (!big) return state.SkipWithError("the template did not load");
    for (auto _ : state) {
        eng::SceneObject* made = eng::Instantiate(*big);
        benchmark::DoNotOptimize(made);
        // Destroying the copy here, with the clock stopped, keeps copies from piling up in the
        // world between iterations.
        state.PauseTiming();
        engine.GetWorld().DestroyImmediate(made);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateTemplateOf50ObjectsAnd100Components)->Unit(benchmark::kMicrosecond);

}  // namespace
