// Every hit under a point among 1,000 raycast targets on two camera canvases: the cost of one
// pointer press or one check whether a finger is over the UI, with the layout unchanged (goal:
// at most 20 µs), and right after the screen, so the canvases' root rects, changed size, which
// lays every rect out again (goal: at most 250 µs).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRect.h"

namespace {

// Ten panels of 50 items on each of two canvases, items on a 10 x 5 grid of 60-pixel cells. The
// panels stretch across the canvas, so a change of its width reaches every item.
void Build(eng::Canvas* canvas, int panels) {
    for (int p = 0; p < panels; ++p) {
        auto* panel = eng::SceneObject::Create("Panel" + std::to_string(p), canvas->Owner());
        auto* panelRect = panel->AddComponent<eng::UiRect>();
        panelRect->SetAnchorMin({0, 0.5f});
        panelRect->SetAnchorMax({1, 0.5f});
        panelRect->SetSizeDelta({-424, 300});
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

class UiScene {
public:
    UiScene() {
        eng::Screen::SetSize(1024, 768);
        auto* camera = eng::SceneObject::Create("UICamera")->AddComponent<eng::Camera>();
        camera->GetTransform().SetPosition({0, 0, -10});
        for (int c = 0; c < 2; ++c) {
            auto* object = eng::SceneObject::Create("Canvas" + std::to_string(c));
            object->AddComponent<eng::UiRect>();
            auto* canvas = object->AddComponent<eng::Canvas>();
            canvas->renderMode = eng::RenderMode::ScreenSpaceCamera;
            canvas->worldCamera = camera;
            canvas->sortingOrder = c;
            Build(canvas, 10);
        }
        benchmark::DoNotOptimize(eng::UiEventSystem::HitAll({512, 384}));
    }

private:
    eng::test::TestEngine engine_;
};

void HitAllAmongAThousandTargets(benchmark::State& state) {
    UiScene scene;
    for (auto _ : state) {
        benchmark::DoNotOptimize(eng::UiEventSystem::HitAll({512, 384}));
    }
}
BENCHMARK(HitAllAmongAThousandTargets)->Unit(benchmark::kMicrosecond);

void HitAllAfterResizingTheCanvasRoot(benchmark::State& state) {
    UiScene scene;
    int width = 1024;
    for (auto _ : state) {
        width = width == 1024 ? 1030 : 1024;
        eng::Screen::SetSize(width, 768);
        benchmark::DoNotOptimize(eng::UiEventSystem::HitAll({512, 384}));
    }
}
BENCHMARK(HitAllAfterResizingTheCanvasRoot)->Unit(benchmark::kMicrosecond);

}  // namespace
