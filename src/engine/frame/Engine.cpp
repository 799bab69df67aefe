/*
 * Owns the world and drives it one frame at a time. The constructor resets the static state of
 * time, input, GUI, random numbers and screen before it makes the world. StepFrame then runs its
 * numbered steps in a fixed order, with phase handlers giving subsystems their turn between the
 * world's own passes. Run repeats that until a quit or a frame limit, and QuitNow tells the
 * behaviours and saves the prefs once.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <string>
#include <thread>

#include "engine/App.h"
#include "engine/Behaviour.h"
#include "engine/Console.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/WriteFile.h"
#include "engine/gfx/Overlay.h"
#include "engine/gfx/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/render/SceneRenderer.h"

namespace eng {

namespace {
Engine* currentEngine = nullptr;
constexpr float kMaxRealDelta = 1.0f / 3.0f;  // a stalled frame counts at most this much
}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    assert(currentEngine == nullptr && "one engine at a time");
    currentEngine = this;
    Time::Reset(!options_.realtime);
    Input::Reset();
    Gui::Reset();
    Random::Seed(options_.seed);
    Screen::SetSize(options_.screenWidth, options_.screenHeight);
    Screen::SetDpi(options_.screenDpi);
    Overlay::Reset();
    SceneRenderer::Install();
    App::state_ = App::State{};
    App::state_.platform = options_.platform;
    App::state_.contentPath = options_.contentPath;
    App::state_.dataPath = options_.dataPath;
    App::state_.cachePath = options_.dataPath / "Cache";
    std::error_code ec;
    std::filesystem::create_directories(App::state_.cachePath, ec);
    // A kill during a write leaves its temporary beside the target; no write runs yet.
    if (const int stale = RemoveStaleTemporaries(options_.dataPath); stale > 0)
        Console::Log("Engine - removed " + std::to_string(stale) +
                     " temporary files left by writes cut short");
    Prefs::Open(options_.dataPath / "prefs.json");
    world_ = std::make_unique<World>();
}

Engine::~Engine() {
    // The quit broadcast needs the world, so it comes first. The current engine is cleared last,
    // so destructors run by the two steps between can still call Current().
    QuitNow();
    world_.reset();
    subsystems_.clear();
    currentEngine = nullptr;
}

Engine& Engine::Current() {
    assert(currentEngine && "no engine exists");
    return *currentEngine;
}

bool Engine::Exists() { return currentEngine != nullptr; }

float Engine::NextDelta() {
    if (!options_.realtime) return options_.fixedStep;
    const double now = Time::RealTimeSinceStartup();
    const float delta = static_cast<float>(now - lastFrameReal_);
    lastFrameReal_ = now;
    // After a 2 second stall the game moves on by a third of a second. The rest is dropped, not
    // made up later, since lastFrameReal_ has already moved to now.
    return std::clamp(delta, 0.0f, kMaxRealDelta);
}

void Engine::StepFrame() {
    const auto frameStart = std::chrono::steady_clock::now();
    // The clock moves first, so the handlers and behaviours of this frame see the new time.
    // Pending destruction waits for drawing and the end-of-frame routines, and scene loads follow
    // it.
    Time::Advance(NextDelta());  // 1
    Input::TakeIn();             // 2
    RunPhase(FramePhase::Input);
    world_->StartPending();         // 3
    RunPhase(FramePhase::Pointer);  // 4
    RunPhase(FramePhase::Gestures);
    world_->TickAll();                   // 5
    world_->Routines().ResumeWaiting();  // 6
    RunPhase(FramePhase::Animators);     // 7
    RunPhase(FramePhase::Tweens);
    world_->LateTickAll();  // 8
    RunPhase(FramePhase::CameraBlends);
    Overlay::BeginPass();  // 9
    world_->DrawOverlayAll();
    world_->Routines().ResumeEndOfFrame();                   // 10
    world_->DestroyPending();                                // 11
    RunPhase(FramePhase::SceneLoads);                        // 12
    if (options_.realtime && Time::TargetFrameRate() > 0) {  // 13
        // At a target of 50 a frame has 20 ms from frameStart. One that took longer does not
        // sleep, as that moment is past.
        const auto budget = std::chrono::duration<double>(1.0 / Time::TargetFrameRate());
        std::this_thread::sleep_until(frameStart + budget);
    }
}

int Engine::Run(int maxFrames) {
    int frames = 0;
    // A negative maxFrames means no limit. A quit asked for during a frame takes effect after the
    // whole frame, which still counts.
    while (!quitDone_ && (maxFrames < 0 || frames < maxFrames)) {
        StepFrame();
        ++frames;
        if (App::QuitRequested()) QuitNow();
    }
    return frames;
}

void Engine::SetPaused(bool paused) {
    paused_ = paused;
    world_->Broadcast([paused](Behaviour& b) { b.OnAppPaused(paused); });
}

void Engine::SetFocus(bool focused) {
    world_->Broadcast([focused](Behaviour& b) { b.OnAppFocus(focused); });
}

void Engine::QuitNow() {
    if (quitDone_) return;
    // Set before the broadcast, so a QuitNow called from OnAppQuit returns at once.
    quitDone_ = true;
    world_->Broadcast([](Behaviour& b) { b.OnAppQuit(); });
    // Caught here because the destructor calls this too, and an exception leaving a destructor
    // ends the program.
    try {
        Prefs::Save();
    } catch (const PrefsException& e) {
        Console::LogError(e.what());
    }
}

int Engine::AddPhaseHandler(FramePhase phase, PhaseHandler handler) {
    handlers_.push_back({nextHandlerId_, phase, std::move(handler)});
    return nextHandlerId_++;
}

void Engine::RemovePhaseHandler(int id) {
    for (auto& h : handlers_) {
        // Emptied and not erased, since RunPhase may be walking the list by index; it erases the
        // empty ones when it ends.
        if (h.id == id) h.run = nullptr;
    }
}

void Engine::RunPhase(FramePhase phase) {
    // The count is fixed at the start, so a handler added during the phase first runs the next
    // time the phase does.
    const size_t count = handlers_.size();
    for (size_t i = 0; i < count; ++i) {
        if (handlers_[i].phase != phase || !handlers_[i].run) continue;
        // A handler may add or remove handlers (a subsystem made on first use), which moves or
        // clears the stored one: run a copy.
        const PhaseHandler run = handlers_[i].run;
        try {
            run();
        } catch (const std::exception& e) {
            // One handler's exception is logged and the handlers after it still run.
            Console::LogException(e.what());
        }
    }
    std::erase_if(handlers_, [](const Handler& h) { return !h.run; });
}

void Engine::PassRealTime(double seconds) {
    if (Time::IsVirtual()) Time::AddVirtualRealTime(seconds);
}

}  // namespace eng
