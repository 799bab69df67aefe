// A frame at the map and a frame in a contest, each as a player lives it on the shipped game,
// reached by playing the shipped session's scripts:
// - the map of a returning player (the first two scripts played, then the third up to its map),
//   with its camera swept from side to side by a finger while the entrance figures idle;
// - the contest of the second script at its first prompt, the dance going on with the prompt
//   kept open; as the show's move ends about 1,200 frames later, the frames timed there are a
//   fixed number.
// Before timing, each checks over a stretch of frames that its scene does so in every frame, and
// fails when it stands still. The game's own logic ("logic_us") is such a frame less an empty
// engine frame (as BM_EmptyEngineFrame steps it), which should stay within 1 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "PlayedGame.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/Camera.h"
#include "engine/test/TestEngine.h"
#include "game/contest/dance/DanceControl.h"
#include "game/core/common/ObjectViewportMovement.h"
#include "game/core/map/MapEntranceNPC.h"
#include "game/core/map/MapSceneManager.h"
#include "platform/vcam/Brain.h"

namespace {

// Frames over which a benchmark checks its scene before timing: at the map, more than a sweep
// there and back; in the contest, more than a prompt's window lasts at its slow motion.
constexpr int kMapCheckFrames = 120;
constexpr int kContestCheckFrames = 90;
// The frames timed in a contest: the prompt opens early in the show's first move, which at the
// prompt's slow motion goes on for about 1,200 frames more, and every timed frame falls within it.
constexpr int kContestFrames = 1000;

// The mean wall time of an empty engine frame, in microseconds; timed before a game is built, as
// there is one engine at a time.
double EmptyFrameMicros() {
    eng::test::TestEngine engine;
    engine.RunFrames(1);
    constexpr int kFrames = 20000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) engine.GetEngine().StepFrame();
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    return spent.count() / kFrames;
}

// Steps the game's frames, each after what the player does then, and reports its own logic per
// frame: the frame less an empty one.
template <class PlayerInput>
void StepGameFrames(benchmark::State& state, eng::test::TestEngine& engine, double emptyMicros,
                    PlayerInput playerInput) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        playerInput();
        engine.GetEngine().StepFrame();
    }
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    state.counters["logic_us"] =
        spent.count() / static_cast<double>(state.iterations()) - emptyMicros;
}

// A finger held on the map and swept from side to side, a step each frame: it sets off towards
// the middle of the camera's range and turns back a little before either end, so that the camera
// pans one way and back again without stopping at a bound.
class MapSweep {
public:
    // The finger's first steps, longer ones, take it past the drag's threshold (half a
    // centimetre) before the camera follows it.
    static constexpr int kStartSteps = 8;

    MapSweep(eng::test::TestEngine& engine, const game::MapSceneManager& map)
        : engine_(engine), map_(map) {
        // The camera goes the other way to the finger.
        if (Movement().CurrOffset().x < 0) direction_ = -1;
        engine_.Touch(0, eng::TouchPhase::Began, {x_, kHeight});
    }

    void Step() {
        float step = kStartStep;
        if (steps_ < kStartSteps) {
            ++steps_;
        } else {
            step = kStep;
            const game::ObjectViewportMovement& movement = Movement();
            const float ahead =
                movement.CurrOffset().x - map_.CameraMoveRatio() * direction_ * step * 2;
            if (std::abs(ahead) > movement.CurrMaxOffset().x) direction_ = -direction_;
        }
        x_ += direction_ * step;
        engine_.Touch(0, eng::TouchPhase::Moved, {x_, kHeight});
    }

private:
    static constexpr float kStartStep = 10;
    static constexpr float kStep = 1;
    static constexpr float kHeight = 300;

    const game::ObjectViewportMovement& Movement() const { return *map_.CameraMovement(); }

    eng::test::TestEngine& engine_;
    const game::MapSceneManager& map_;
    float x_ = 960;
    float direction_ = 1;
    int steps_ = 0;
};

// Where the map's camera stands and how far each entrance figure is into its animation.
struct MapMoment {
    eng::Vector3 camera;
    std::vector<eng::AnimStateInfo> figures;

    static std::optional<MapMoment> Now() {
        const auto* map = eng::World::Current().FindObjectOfType<game::MapSceneManager>();
        const eng::Camera* camera =
            map && map->CameraEntity() ? map->CameraEntity()->OutputCamera() : nullptr;
        if (!camera) return std::nullopt;
        MapMoment now{camera->GetTransform().Position(), {}};
        for (const game::MapEntranceNPC* figure :
             eng::World::Current().FindObjectsOfType<game::MapEntranceNPC>()) {
            if (figure->MainAnimator())
                now.figures.push_back(figure->MainAnimator()->CurrentState());
        }
        return now;
    }
    // Empty when the camera has moved since the frame before and every figure has played on
    // since the one before that (a figure holds the first pose of a state it enters for a
    // frame); else what stood still.
    std::string StillSince(const MapMoment& frameBefore, const MapMoment& twoBefore) const {
        if (camera == frameBefore.camera) return "the camera stood still";
        if (figures.empty() || figures.size() != twoBefore.figures.size())
            return "the figures are not all there";
        for (size_t i = 0; i < figures.size(); ++i) {
            if (figures[i].fullPathHash == twoBefore.figures[i].fullPathHash &&
                figures[i].normalizedTime == twoBefore.figures[i].normalizedTime)
                return "figure " + std::to_string(i + 1) + " stood still";
        }
        return {};
    }
};

void BM_FrameAtTheMap(benchmark::State& state) {
    const double emptyMicros = EmptyFrameMicros();
    // The third script's map, once the rating prompt some devices show is out of the way.
    bench::PlayedGame game("03-continue.json",
                           "close the rating prompt, where the device asks for one");
    if (!game.error.empty()) {
        state.SkipWithError(("the map was not reached: " + game.error).c_str());
        return;
    }
    eng::test::TestEngine& engine = game.Engine();
    const auto* map = eng::World::Current().FindObjectOfType<game::MapSceneManager>();
    if (!map || !engine.RunUntil([map] { return map->IsCameraMoveEnabled(); }, 300)) {
        state.SkipWithError("the map did not give the player its camera");
        return;
    }
    if (!map->CameraMovement() || !MapMoment::Now()) {
        state.SkipWithError("the map has no camera");
        return;
    }
    MapSweep sweep(engine, *map);
    for (int i = 0; i < MapSweep::kStartSteps; ++i) {
        sweep.Step();
        engine.RunFrames(1);
    }
    // The frame before and the one before that.
    std::deque<MapMoment> earlier{*MapMoment::Now(), *MapMoment::Now()};
    for (int i = 0; i < kMapCheckFrames; ++i) {
        sweep.Step();
        engine.RunFrames(1);
        const std::optional<MapMoment> now = MapMoment::Now();
        const std::string still =
            now ? now->StillSince(earlier.back(), earlier.front()) : "the camera is gone";
        if (!still.empty()) {
            state.SkipWithError(
                ("at the map, " + still + " in frame " + std::to_string(i + 1) + " of the sweep")
                    .c_str());
            return;
        }
        earlier.pop_front();
        earlier.push_back(*now);
    }
    StepGameFrames(state, engine, emptyMicros, [&sweep] { sweep.Step(); });
}
BENCHMARK(BM_FrameAtTheMap)->Unit(benchmark::kMicrosecond);

// The contest's dance with a prompt open, kept open: its window never runs out, and the dance
// plays on through its move as it does while a player traces.
class OpenPrompt {
public:
    explicit OpenPrompt(game::DanceControl& dance)
        : dance_(dance), animator_(dance.role->Animation()->Animator()), move_(dance.m_Index) {}

    // Before each frame.
    void Hold() {
        if (dance_.m_DrawTip) dance_.m_DrawTip->startTime = 0;
        before_ = animator_->CurrentState();
    }
    // After a frame: empty when the dancer moved in it with the prompt open in the same move,
    // else what went otherwise.
    std::string Missing() const {
        if (!dance_.m_DrawTip || !dance_.m_DrawTip->InPlay()) return "the prompt closed";
        if (dance_.m_Index != move_) return "the show went on past the prompt's move";
        const eng::AnimStateInfo now = animator_->CurrentState();
        if (now.fullPathHash == before_.fullPathHash &&
            now.normalizedTime == before_.normalizedTime)
            return "the dancer stood still";
        return {};
    }

private:
    game::DanceControl& dance_;
    eng::Animator* animator_;
    int move_;
    eng::AnimStateInfo before_;
};

void BM_FrameInAContest(benchmark::State& state) {
    const double emptyMicros = EmptyFrameMicros();
    bench::PlayedGame game("02-full-session.json", "the first prompt, a one");
    if (!game.error.empty()) {
        state.SkipWithError(("the contest's first prompt was not reached: " + game.error).c_str());
        return;
    }
    eng::test::TestEngine& engine = game.Engine();
    auto* dance = eng::World::Current().FindObjectOfType<game::DanceControl>();
    if (!dance || !dance->role || !dance->m_DrawTip || !dance->m_DrawTip->InPlay()) {
        state.SkipWithError("the contest has no prompt open");
        return;
    }
    OpenPrompt prompt(*dance);
    for (int i = 0; i < kContestCheckFrames; ++i) {
        prompt.Hold();
        engine.RunFrames(1);
        if (const std::string missing = prompt.Missing(); !missing.empty()) {
            state.SkipWithError(
                ("in the contest, " + missing + " in frame " + std::to_string(i + 1)).c_str());
            return;
        }
    }
    StepGameFrames(state, engine, emptyMicros, [&prompt] { prompt.Hold(); });
    if (const std::string missing = prompt.Missing(); !missing.empty())
        state.SkipWithError(("in the contest's last timed frame, " + missing).c_str());
}
BENCHMARK(BM_FrameInAContest)->Unit(benchmark::kMicrosecond)->Iterations(kContestFrames);

void BM_EmptyEngineFrame(benchmark::State& state) {
    eng::test::TestEngine engine;
    engine.RunFrames(1);
    for (auto _ : state) engine.GetEngine().StepFrame();
}
BENCHMARK(BM_EmptyEngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
