// Every hit under a point among 1,000 raycast targets on two canvases: the cost of one pointer
// press or one check whether a finger is over the UI (goal: at most 20 µs).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/SceneObject.h"
#include "engine/gfx/Screen.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRect.h"

namespace {

// Ten panels of 50 items on each of two canvases, items on a 10 x 5 grid of 60-pixel cells.
void Build(eng::Canvas* canvas, int panels) {
    for (int p = 0; p < panels; ++p) {
        auto* panel = eng::SceneObject::Create("Panel" + std::to_string(p), canvas->Owner());
        panel->AddComponent<eng::UiRect>()->SetSizeDelta({600, 300});
        for (int i = 0; i < 50; ++i) {
            auto* item = eng::SceneObject::Create("Item" + std::to_string(i), panel);
            auto* rect = item->AddComponent<eng::UiRect>();
            rect->SetAnchoredPosition(
                {static_cast<float>(i % 10) * 60 - 270, static_cast<float>(i / 10) * 60 - 120});
            rect->SetSizeDelta({56, 56});
            item->AddComponent<eng::Image>();
        }
    }
}

void HitAllAmongAThousandTargets(benchmark::State& state) {
    eng::test::TestEngine engine;
    eng::Screen::SetSize(1024, 768);
    for (int c = 0; c < 2; ++c) {
        auto* object = eng::SceneObject::Create("Canvas" + std::to_string(c));
        object->AddComponent<eng::UiRect>();
        auto* canvas = object->AddComponent<eng::Canvas>();
        canvas->sortingOrder = c;
        Build(canvas, 10);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(eng::UiEventSystem::HitAll({512, 384}));
    }
}
BENCHMARK(HitAllAmongAThousandTargets)->Unit(benchmark::kMicrosecond);

}  // namespace
