#pragma once
// The headless engine: owns the world and drives the frame. One engine exists at a time.
//
// A frame, always in this order:
//   1 clocks advance            2 input and the Input phase (native messages, web transfers)
//   3 OnStarted                 4 the Pointer phase, then the Gestures phase
//   5 Tick                      6 routines whose waits are over resume once
//   7 Animators, then Tweens    8 LateTick, then the CameraBlends phase
//   9 DrawOverlay               10 end-of-frame routine waits resume
//   11 deferred destruction     12 the SceneLoads phase (loads and unloads take effect)
//   13 in real-time mode only, sleep to the target frame rate
// Later subsystems hook their work into the phases instead of changing this loop.
// Its body is in engine/frame/Engine.cpp, which wires the floors above the root.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/World.h"

namespace eng {

struct EngineOptions {
    std::filesystem::path contentPath;
    std::filesystem::path dataPath;
    bool realtime = false;
    float fixedStep = 1.0f / 30.0f;  // virtual mode: seconds per frame
    // Virtual mode: the Input phase waits until the web exchanges under way have ended (each is
    // bounded by its own time-out), so an answer is taken in at the frame after its request,
    // however fast the peer or this machine is.
    bool settleWeb = false;
    std::string platform = "LinuxPlayer";
    unsigned seed = 12345;
    // The screen the engine starts with (see eng::Screen).
    int screenWidth = 1920;
    int screenHeight = 1080;
    float screenDpi = 320;
};

enum class FramePhase { Input, Pointer, Gestures, Animators, Tweens, CameraBlends, SceneLoads };

class Engine {
public:
    using PhaseHandler = std::function<void()>;

    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    World& GetWorld() { return *world_; }
    const EngineOptions& Options() const { return options_; }

    void StepFrame();
    // Steps frames until the application quits or `maxFrames` have run (negative: no limit).
    // Returns the number of frames run.
    int Run(int maxFrames);
    bool IsRunning() const { return !quitDone_; }

    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    void SetFocus(bool focused);
    // OnAppQuit everywhere, then the preferences are saved; the loop ends. Runs once.
    void QuitNow();

    int AddPhaseHandler(FramePhase phase, PhaseHandler handler);
    void RemovePhaseHandler(int id);

    // Virtual mode: lets `seconds` of real time pass without a frame (a blocking call).
    void PassRealTime(double seconds);

    // Per-engine state of a subsystem built on the engine (resources, scenes, ...): made on first
    // use with a reference to the engine, destroyed with the engine after its world.
    template <class T>
    T& Subsystem();

private:
    void RunPhase(FramePhase phase);
    float NextDelta();

    EngineOptions options_;
    std::unique_ptr<World> world_;
    struct Handler {
        int id;
        FramePhase phase;
        PhaseHandler run;
    };
    std::vector<Handler> handlers_;
    struct SubsystemEntry {
        std::type_index type;
        std::shared_ptr<void> state;
    };
    std::vector<SubsystemEntry> subsystems_;
    int nextHandlerId_ = 1;
    bool paused_ = false;
    bool quitDone_ = false;
    double lastFrameReal_ = 0;
};

template <class T>
T& Engine::Subsystem() {
    for (const auto& entry : subsystems_) {
        if (entry.type == typeid(T)) return *static_cast<T*>(entry.state.get());
    }
    auto state = std::make_shared<T>(*this);
    T& ref = *state;
    subsystems_.push_back({typeid(T), std::move(state)});
    return ref;
}

}  // namespace eng
