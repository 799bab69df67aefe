// One frame of the engine with 500 animators: each loops an idle clip with a clip event, leaves and
// re-enters its state at every loop, and waits on a trigger that never comes. And one update of
// the gymnast's animator in the shipped content, dancing her first cyr-wheel move: the state
// machine and the sampling of her clip's curves onto her bones.
#include <benchmark/benchmark.h>

#include "engine/Behaviour.h"
#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/RegisterEngine.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace {

class Receiver : public eng::Behaviour {
public:
    void Step() { ++steps; }
    int steps = 0;
};

void BM_FrameWithFiveHundredAnimators(benchmark::State& state) {
    eng::RegisterEngine(meta::Registry::Global());
    meta::Registry::Global()
        .Type<Receiver>("bench::Receiver")
        .Base<eng::Behaviour>()
        .Method("Step", &Receiver::Step);
    eng::test::TestContent content;
    content.Write(
        "Resources/Anim/idle.clip.json",
        R"({"length": 0.5, "loop": true, "events": [{"time": 0.25, "function": "Step"}]})");
    content.Write("Resources/Anim/wave.clip.json", R"({"length": 1})");
    content.Write("Resources/Anim/figure.ctrl.json", R"({
        "parameters": [{"name": "wave", "type": "trigger"}],
        "states": [{"name": "idle", "clip": {"asset": "Anim/idle"}}, {"name": "wave", "clip": {"asset": "Anim/wave"}}],
        "transitions": [{"from": "idle", "to": "wave", "conditions": [{"parameter": "wave"}]},
                        {"from": "idle", "to": "idle", "exitTime": 1}]})");
    eng::test::TestEngine engine(content.Path());
    const auto controller = eng::Resources::Load<eng::RuntimeController>("Anim/figure");
    for (int i = 0; i < 500; ++i) {
        eng::SceneObject* object = eng::SceneObject::Create("figure");
        object->AddComponent<Receiver>();
        object->AddComponent<eng::Animator>()->SetController(controller);
    }
    engine.RunFrames(1);
    for (auto _ : state) engine.GetEngine().StepFrame();
}
BENCHMARK(BM_FrameWithFiveHundredAnimators)->Unit(benchmark::kMicrosecond);

void BM_GymnastDanceUpdate(benchmark::State& state) {
    eng::RegisterEngine(meta::Registry::Global());
    eng::test::TestEngine engine(GLIMMER_CONTENT_DIR);
    const auto player = eng::Resources::Load<eng::ObjectTemplate>("role/player");
    auto* animator = eng::Instantiate(*player)->GetComponent<eng::Animator>();
    animator->SetController(eng::Resources::Load<eng::RuntimeController>("draw_cyrwheel_player"));
    animator->Play("cyrwheel_dance01");
    animator->Update(0);
    int frame = 0;
    for (auto _ : state) {
        // Round the move again and again, so that every part of it is sampled.
        if (++frame % 160 == 0) animator->Play("cyrwheel_dance01");
        animator->Update(1.0f / 30);
    }
}
BENCHMARK(BM_GymnastDanceUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
