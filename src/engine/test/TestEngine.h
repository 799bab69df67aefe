#pragma once
// Test driver: an engine in virtual time over a fresh data folder, with helpers to step frames
// and to inject input the way a player would.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/test/TempFolder.h"

namespace eng::test {

class TestEngine {
public:
    // Content from `contentPath` (may be empty); a new temporary data folder unless `dataPath`
    // (or the options' data path) is given. The temporary folder is removed again when the
    // driver goes; a given one belongs to the caller, who keeps it until the driver is gone.
    explicit TestEngine(std::filesystem::path contentPath = {},
                        std::filesystem::path dataPath = {});
    explicit TestEngine(EngineOptions options);
    ~TestEngine();

    Engine& GetEngine() { return *engine_; }
    World& GetWorld() { return engine_->GetWorld(); }
    const std::filesystem::path& DataPath() const { return engine_->Options().dataPath; }

    void RunFrames(int frames);
    // Enough frames for `seconds` of unscaled time to pass.
    void RunSeconds(float seconds);
    // Steps frames until `done` holds (tested before each frame); false if it still does not
    // after `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);

    void Touch(int finger, TouchPhase phase, Vector2 position) {
        Input::QueueTouch({finger, phase, position, {}});
    }
    void PressBack() { Input::QueueBackKey(); }
    // Types the text (a backspace is '\b') and runs a frame, in which it is the input string.
    void Type(std::string_view text) {
        Input::QueueText(text);
        RunFrames(1);
    }

    // Presses where a player would touch the object (TapPoint.h: a UI rect's centre, or a 3-D
    // object's collider centre through its camera), runs a frame, releases and runs another.
    // False, with an error logged, when there is no such point or another object is hit first.
    [[nodiscard]] bool TapObject(std::string_view path);
    // Presses at the object's centre, moves by `by` in `steps` frames and releases; the same
    // checks as TapObject.
    [[nodiscard]] bool Drag(std::string_view path, Vector2 by, int steps = 4);

    // Ends this engine (quit hooks, preferences saved) but keeps the data folder, so a second
    // engine can be started on it.
    std::filesystem::path Shutdown();

private:
    std::optional<Vector2> PressPoint(std::string_view path);

    std::unique_ptr<Engine> engine_;
    std::optional<TempFolder> ownedData_;
};

}  // namespace eng::test
