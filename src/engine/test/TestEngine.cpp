/*
 * Owns an engine and steps it frame by frame, with touches queued between the steps. The gestures
 * first ask FindTapPoint for a screen point, then queue one touch phase per frame, so that the
 * engine steps once with each phase. After Shutdown there is no engine left, and the helpers that
 * step or read it must not be called.
 */
#include "engine/test/TestEngine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Console.h"
#include "engine/TapPoint.h"

namespace eng::test {

namespace {
EngineOptions WithPaths(std::filesystem::path contentPath, std::filesystem::path dataPath) {
    EngineOptions options;
    options.contentPath = std::move(contentPath);
    options.dataPath = std::move(dataPath);
    return options;
}
}  // namespace

TestEngine::TestEngine(std::filesystem::path contentPath, std::filesystem::path dataPath)
    : TestEngine(WithPaths(std::move(contentPath), std::move(dataPath))) {}

TestEngine::TestEngine(EngineOptions options) {
    // `ownedData_` is declared after `engine_` and would by default be destroyed first, which is
    // why the destructor resets the engine by hand.
    if (options.dataPath.empty()) options.dataPath = ownedData_.emplace().Path();
    engine_ = std::make_unique<Engine>(std::move(options));
}

// The engine saves into its data folder as it ends, so it goes before the folder does.
TestEngine::~TestEngine() { engine_.reset(); }

std::filesystem::path TestEngine::Shutdown() {
    // The path is copied out because the options go with the engine.
    std::filesystem::path data = engine_->Options().dataPath;
    engine_.reset();
    return data;
}

void TestEngine::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine_->StepFrame();
}

void TestEngine::RunSeconds(float seconds) {
    // The small subtraction keeps a rounding error from costing a frame: a quotient of 5.000001
    // becomes 4.999901 and still rounds up to 5.
    const int frames = static_cast<int>(std::ceil(seconds / engine_->Options().fixedStep - 1e-4f));
    RunFrames(frames);
}

bool TestEngine::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        engine_->StepFrame();
    }
    // The last frame stepped may have met the condition, so it is tested once more; with
    // `maxFrames` 0 this is the only test.
    return done();
}

std::optional<Vector2> TestEngine::PressPoint(std::string_view path) {
    std::string error;
    std::optional<Vector2> point = FindTapPoint(path, error);
    if (!point) Console::LogError(error);
    return point;
}

bool TestEngine::TapObject(std::string_view path) {
    const std::optional<Vector2> point = PressPoint(path);
    if (!point) return false;
    Touch(0, TouchPhase::Began, *point);
    RunFrames(1);
    Touch(0, TouchPhase::Ended, *point);
    RunFrames(1);
    return true;
}

bool TestEngine::Drag(std::string_view path, Vector2 by, int steps) {
    const std::optional<Vector2> point = PressPoint(path);
    if (!point) return false;
    Touch(0, TouchPhase::Began, *point);
    RunFrames(1);
    // At least one move is sent, which also keeps the division below from being by zero.
    steps = std::max(steps, 1);
    // With `by` (40, 0) and 4 steps the moves are at 10, 20, 30 and 40 from the start. The release
    // is at 40 too, so it adds no movement, and the whole drag takes 6 frames.
    for (int i = 1; i <= steps; ++i) {
        Touch(0, TouchPhase::Moved,
              *point + by * (static_cast<float>(i) / static_cast<float>(steps)));
        RunFrames(1);
    }
    Touch(0, TouchPhase::Ended, *point + by);
    RunFrames(1);
    return true;
}

}  // namespace eng::test
