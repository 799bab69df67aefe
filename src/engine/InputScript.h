#pragma once
// A frame-stamped input script, replayed into an engine as a player (or the device) would give
// it. `glimmerfall --script FILE` and tests replay the same files.
//
// The file is one JSON object with a list of events; "frame" counts the frames of the replay
// from 0, and an event is taken in by the frame of its number (one frame's events in file order):
//   {"events": [
//     {"frame": 0, "type": "down", "finger": 0, "x": 100, "y": 200},
//     {"frame": 2, "type": "move", "finger": 0, "x": 140, "y": 200},
//     {"frame": 4, "type": "up", "finger": 0, "x": 140, "y": 200},
//     {"frame": 6, "type": "tap", "path": "Canvas/Panel/OkButton"},
//     {"frame": 9, "type": "back"},
//     {"frame": 10, "type": "pause", "value": true},
//     {"frame": 11, "type": "focus", "value": false},
//     {"frame": 12, "type": "message", "object": "Plugins", "method": "OnNativeMessage",
//      "arg": "{\"ok\": true}"},
//     {"frame": 15, "type": "capture", "file": "title.png"},
//     {"frame": 20, "type": "quit"}
//   ]}
// - down, move, up: a finger ("finger" defaults to 0) at x, y in pixels from the bottom left.
// - tap: finger 0 down at the centre of the UI or 3-D object at "path" (as TestEngine::TapObject
//   finds it), up a frame later.
// - back: the device's back key. pause, focus: the app paused or resumed, losing or gaining focus.
// - message: SendMessage of "method" to the object at "object", with "arg" (a text, number or
//   flag; may be left out). A missing object is logged as an error and the replay goes on.
// - capture: after this frame, the screen is written as a PNG to the data folder's "captures"
//   folder; "file" must be a plain file name. A file that cannot be written is logged.
// - quit: the app quits after this frame.
// A script that is not such a file (bad JSON, an unknown event, a missing or wrong field) is
// refused whole when it is read, naming the entry, so nothing of it runs. A tap whose object is
// missing (or covered) when its frame comes ends the replay before that frame, failed.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "meta/Arg.h"

namespace eng {

class Engine;

enum class ScriptEventType { Down, Move, Up, Tap, Back, Pause, Focus, Message, Quit, Capture };

struct ScriptEvent {
    int entry = 0;  // its index in the file
    int frame = 0;
    ScriptEventType type = ScriptEventType::Tap;
    int finger = 0;
    Vector2 position;
    std::string path;    // tap: the UI object; message: the object; capture: the file
    std::string method;  // message
    meta::Arg arg;       // message
    bool value = true;   // pause, focus
};

class InputScript {
public:
    struct Read;
    struct Replay {
        bool ok = true;
        std::string error;  // names the entry that failed
        int frames = 0;     // frames run
    };

    [[nodiscard]] static Read Parse(std::string_view json);
    [[nodiscard]] static Read Load(const std::filesystem::path& file);

    // In frame order (file order within a frame).
    const std::vector<ScriptEvent>& Events() const { return events_; }
    // Adds a capture of the screen after `frame` into `file`, after the frame's other events;
    // false (nothing added) for a negative frame or a file that is not a plain file name.
    [[nodiscard]] bool AddCapture(int frame, const std::string& file);
    // Frames that take in every event, a tap's release included.
    [[nodiscard]] int Length() const;

    // Steps `frames` frames of the engine (negative: until the application quits), taking in
    // each frame's events before it; ends early when the application quits.
    [[nodiscard]] Replay Run(Engine& engine, int frames) const;

private:
    std::vector<ScriptEvent> events_;
};

struct InputScript::Read {
    std::optional<InputScript> script;
    std::string error;
};

}  // namespace eng
