// One tap through the gesture host, a scene's touch control and one tap handler, with 100 UI
// targets on the canvas (the tap lands beside them, so the control's UI test runs in full and
// lets it through). Goal: well under 10 µs a tap; "allocs" counts heap allocations per tap after
// warm-up (goal: none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "BenchWorld.h"
#include "engine/Logger.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Screen.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRect.h"
#include "kernel/app/GameStateModel.h"
#include "kernel/signals/KernelSignals.h"
#include "kit/touch/QuibFingerGestureController.h"
#include "kit/touch/TouchPriorityControl.h"
#include "meta/Registry.h"
#include "platform/ioc/Context.h"

// The counting operators below pair malloc with free; g++ cannot see that through inlining.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {

// Each replaced operator new below adds to this count, and the benchmark reads it before and after
// its timed loop. It is atomic because an allocation may come from a thread other than the one
// being measured, and its constant initialiser makes it valid before other static objects
// allocate.
std::atomic<long> allocations{0};

}  // namespace

// Defining these replaces the global operators for the whole program, so allocations made inside
// the engine and the kit are counted too, not just those written in this bench.
void* operator new(std::size_t size) {
    ++allocations;
    // A request for 0 bytes asks malloc for 1, since malloc(0) may return null and that would be
    // taken here for exhausted memory.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Forwards to the single-object form, so an array allocation is counted once; adding to the
// counter here as well would count it twice.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    // The nothrow form reports exhausted memory by returning null instead of throwing.
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
// Memory from the operators above comes from malloc, so each delete form has to end in free; the
// sized forms ignore their size. Leaving one to the library could pair malloc with another
// allocator.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct TouchScene {
    TouchScene() {
        bench::RegisterOnce([](meta::Registry&) {});
        engine = std::make_unique<eng::test::TestEngine>();
        eng::Screen::SetSize(1024, 768);

        ioc::InjectionBinder& binder = context.Injection();
        binder.Bind<kernel::StartSignal>().ToSingleton();
        binder.Bind<kernel::StartSceneSignal>().ToSingleton();
        binder.Bind<kernel::GameStateModel>().ToSingleton();
        binder.Bind<eng::Logger>().ToValue(std::make_shared<eng::Logger>());
        binder.Bind<kit::TapGestureSignal>().ToSingleton();
        binder.Bind<kit::DragGestureSignal>().ToSingleton();
        binder.Bind<kit::PinchGestureSignal>().ToSingleton();
        binder.Bind<kit::SwipeGestureSignal>().ToSingleton();
        binder.Bind<kit::TwoFingerDragGestureSignal>().ToSingleton();
        binder.Bind<kit::TwistGestureSignal>().ToSingleton();
        binder.Bind<kit::EnableFingerGestureSignal>().ToSingleton();
        binder.Bind<kit::DownEventSignal>().ToSingleton();
        binder.Bind<kit::UpEventSignal>().ToSingleton();

        eng::SceneObject::Create("EventSystem")->AddComponent<eng::UiEventSystem>();
        auto* canvas = eng::SceneObject::Create("Canvas");
        canvas->AddComponent<eng::UiRect>();
        canvas->AddComponent<eng::Canvas>();
        for (int i = 0; i < 100; ++i) {
            auto* item = eng::SceneObject::Create("Item" + std::to_string(i), canvas);
            auto* rect = item->AddComponent<eng::UiRect>();
            // Ten columns and ten rows, 60 apart, around the anchor: item 37 has column 7 and row
            // 3, so it sits at (150, -90). The row relies on i / 10 being an integer division
            // before the cast; dividing as floats would give each item its own height.
            rect->SetAnchoredPosition(
                {static_cast<float>(i % 10) * 60 - 270, static_cast<float>(i / 10) * 60 - 270});
            // Sides of 56 on a pitch of 60 leave gaps of 4, so no two targets overlap.
            rect->SetSizeDelta({56, 56});
            item->AddComponent<eng::Image>();
        }

        host =
            eng::SceneObject::Create("Gestures")->AddComponent<kit::QuibFingerGestureController>();
        host->ForceEnable = true;  // no main controller here to switch touch on
        context.AddView(*host);
        control =
            eng::SceneObject::Create("SceneModule")->AddComponent<kit::TouchPriorityControl>();
        context.AddView(*control);
        engine->RunFrames(1);
        control->SetTouchPriorities(kit::PriorityTouchType::Drag, {{kit::PriorityTouchType::Tap}});
        // The handler captures this, so the scene must stay at one address while the control can
        // still call it. The benchmark holds it in a static variable.
        control->EnableTouch<gest::TapGesture>(
            kit::PriorityTouchType::Tap, [this](const gest::TapGesture&) { ++taps; }, this);
    }

    ioc::Context context;
    // Declared after the context, so it is destroyed before it: the engine goes while the bindings
    // its components were given still exist.
    std::unique_ptr<eng::test::TestEngine> engine;
    kit::QuibFingerGestureController* host = nullptr;
    kit::TouchPriorityControl* control = nullptr;
    long taps = 0;
};

void BM_TapThroughHostAndControl(benchmark::State& state) {
    // The library may call this function several times while it settles on an iteration count.
    // Being static, the scene is built once and its totals carry on growing, which is why the
    // counters below work on differences.
    static TouchScene scene;
    const gest::TapGesture tap{{1000, 740}};  // beside every target
    // A hundred untimed taps let buffers that grow on first use reach their size before the
    // allocation count is read.
    for (int i = 0; i < 100; ++i) scene.host->TapRecognizer()->OnGesture.Dispatch(tap);
    const long before = allocations.load();
    const long tapsBefore = scene.taps;
    for (auto _ : state) scene.host->TapRecognizer()->OnGesture.Dispatch(tap);
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["allocs"] = static_cast<double>(allocations.load() - before) / iterations;
    // Should be 1: 5,000 timed taps raising taps by 5,000 give 1.0. A lower value means that some
    // taps were stopped on the way, so the time would not describe the full path.
    state.counters["delivered"] = static_cast<double>(scene.taps - tapsBefore) / iterations;
}
BENCHMARK(BM_TapThroughHostAndControl)->Unit(benchmark::kMicrosecond);

}  // namespace
