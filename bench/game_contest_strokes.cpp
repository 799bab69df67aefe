// The stroke input and the gesture prompt at their busiest. A point added to a stroke of 200 kept
// points is re-smoothed over the whole stroke, as the line is redrawn at every kept point: it
// should stay within 0.2 ms. The frame in which a stroke ends scores it against the prompt's two
// templates, has the rules engine judge it and starts the result effect: within 0.5 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "BenchWorld.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/RegisterGame.h"
#include "game/contest/dance/DrawConfigData.h"
#include "game/contest/dance/DrawGesturesTip.h"
#include "game/contest/dance/DrawTest.h"
#include "game/contest/dance/DrawTip.h"
#include "game/core/rules/GLDControl.h"
#include "game/core/rules/GLDStateModel.h"
#include "kit/resources/QuibLoad.h"
#include "kit/touch/GestureSignals.h"
#include "platform/shape/PointCloudRecognizer.h"

namespace {

constexpr int kStrokePoints = 200;

// The dance object and the dance interface over the rules engine, prompt 307 ("z", "one").
class Dance {
public:
    Dance() {
        ioc::InjectionBinder& in = world_.Injection();
        in.Bind<game::GLDStateModel>().ToSingleton();
        in.Bind<kit::DragGestureSignal>().ToSingleton();
        eng::SceneObject* root = world_.Root();
        in.Bind<game::GLDControl>().ToValue(
            eng::SceneObject::Create("Rules", root)->AddComponent<game::GLDControl>());
        eng::SceneObject* dance =
            kit::QuibLoad::Instantiate("contest_dance", root, kit::QuibLoad::TransStayOption::Non);
        eng::SceneObject* canvas = eng::SceneObject::Create("Canvas", root);
        canvas->AddComponent<eng::UiRect>();
        canvas->AddComponent<eng::Canvas>();
        tip = kit::QuibLoad::Instantiate<game::DrawTip>("UI_Dance", canvas,
                                                        kit::QuibLoad::TransStayOption::Local);
        if (!dance || !tip) std::abort();
        draw = dance->GetComponent<game::DrawTest>();
        recognizer = dance->GetComponent<shape::PointCloudRecognizer>();
        tip->SetGesturesTip(dance->GetComponent<game::DrawGesturesTip>());
        tip->SetUICamera(draw->m_Camera.Get());
        for (const char* name : {"z", "one"}) {
            recognizer->AddTemplate(eng::Resources::Load<shape::PointCloud>(
                std::string(game::DrawConfigData::kTemplatePathPrefix) + name));
        }
        world_.Engine().RunFrames(2);
        if (!tip->m_GLDConrol || recognizer->TemplateCount() != 2) std::abort();
    }

    // A zig-zag point of the stroke, far enough from the last to be kept.
    static eng::Vector2 StrokePoint(int i) {
        return {300 + 8.0f * static_cast<float>(i % 100),
                400 + 60 * std::sin(0.3f * static_cast<float>(i))};
    }
    void Drag(gest::GestureRecognitionState state, eng::Vector2 position) const {
        gest::DragGesture gesture;
        gesture.State = state;
        gesture.Position = position;
        gesture.DeltaMove = {8, 0};
        draw->OnDragHandler(gesture);
    }
    void StartStroke(int points) const {
        Drag(gest::GestureRecognitionState::Started, StrokePoint(0));
        for (int i = 1; i < points; ++i)
            Drag(gest::GestureRecognitionState::InProgress, StrokePoint(i));
    }

    void RunFrame() { world_.Engine().RunFrames(1); }

    game::DrawTip* tip = nullptr;
    game::DrawTest* draw = nullptr;
    shape::PointCloudRecognizer* recognizer = nullptr;

private:
    bench::ViewWorld world_{"glimmer-bench-strokes", game::RegisterGame};
};

void BM_PointAddedToALongStroke(benchmark::State& state) {
    Dance dance;
    dance.StartStroke(kStrokePoints);
    if (dance.draw->m_PositionList.size() != kStrokePoints) std::abort();
    int i = kStrokePoints;
    for (auto _ : state) {
        // The stroke stays 200 points long: the last kept point gives way to the new one.
        dance.draw->m_PositionList.pop_back();
        dance.Drag(gest::GestureRecognitionState::InProgress, Dance::StrokePoint(i++ % 150 + 50));
    }
}
BENCHMARK(BM_PointAddedToALongStroke)->Unit(benchmark::kMicrosecond);

void BM_FrameAtTheEndOfAStroke(benchmark::State& state) {
    Dance dance;
    // A "z" as the recogniser keeps it, traced at 1.5 times the template's size.
    std::vector<eng::Vector2> stroke;
    for (const eng::Vector2 p : {eng::Vector2{100, 300},
                                 {160, 302},
                                 {220, 300},
                                 {280, 298},
                                 {240, 250},
                                 {200, 200},
                                 {160, 150},
                                 {120, 100},
                                 {180, 100},
                                 {240, 102},
                                 {300, 100}}) {
        stroke.push_back(p);
        if (stroke.size() > 1) {
            const eng::Vector2 a = stroke[stroke.size() - 2];
            for (int k = 1; k < 6; ++k)
                stroke.insert(stroke.end() - 1, a + (p - a) * (static_cast<float>(k) / 6));
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        dance.tip->PlayGesture(307);
        dance.StartStroke(40);
        state.ResumeTiming();
        const shape::Result result = dance.recognizer->Recognize(stroke);
        dance.draw->OnCustomGesture(result);
        dance.RunFrame();
    }
    if (dance.tip->m_GestureNameDict.size() != 1) std::abort();
}
BENCHMARK(BM_FrameAtTheEndOfAStroke)->Unit(benchmark::kMicrosecond);

}  // namespace
