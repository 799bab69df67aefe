#pragma once
// An input script, replayed into an engine as a player (or the device) would give it.
// `glimmerfall --script FILE` and tests replay the same files.
//
// The file is one JSON object with a list of events. An event is stamped either with "frame",
// counting the frames of the replay from 0, or with "when", the path of an object:
//   {"events": [
//     {"frame": 0, "type": "down", "finger": 0, "x": 100, "y": 200},
//     {"frame": 2, "type": "move", "finger": 0, "x": 140, "y": 200},
//     {"frame": 4, "type": "up", "finger": 0, "x": 140, "y": 200},
//     {"frame": 6, "type": "tap", "path": "Canvas/Panel/OkButton"},
//     {"step": "close the panel", "when": "Canvas/Panel/Close", "type": "tap", "timeout": 300},
//     {"when": "Canvas/Dance/Prompt", "type": "stroke", "points": [[10, 20], [40, 60]]},
//     {"when": "Canvas/Map", "type": "wait"},
//     {"frame": 9, "type": "back"},
//     {"frame": 10, "type": "pause", "value": true},
//     {"frame": 11, "type": "focus", "value": false},
//     {"frame": 12, "type": "message", "object": "Plugins", "method": "OnNativeMessage",
//      "arg": "{\"ok\": true}"},
//     {"frame": 15, "type": "capture", "file": "title.png"},
//     {"frame": 20, "type": "quit"}
//   ]}
// Timing:
// - A file of frame-stamped events only takes each in by the frame of its number (one frame's
//   events in file order), whatever the order of the file.
// - A file holding any "when" plays in file order. A "when" event is taken in once the event
//   before it is in, its touches included (a tap's release, a stroke's last point), and a frame
//   has run since, and its object is active in the hierarchy (for a tap, also hittable), within
//   "timeout" frames (a whole number from 1, default 900). When it is not, the replay ends,
//   failed, with a line such as
//     step "enter the contest" (entry 12): "Canvas_UI/Map/ContestEntrance" not active after
//     900 frames in scene "Map"
//   A frame-stamped event in such a file waits for its frame and for the event before it.
// - "text" (with a "when" only) also waits until the object's UI text reads exactly that, e.g.
//     {"step": "level two", "when": "Canvas/Top/Level", "text": "E2", "type": "wait"}
//   and when it does not in time, the line says what it read:
//     step "level two" (entry 4): "Canvas/Top/Level" reads "E1", not "E2" after 900 frames in
//     scene "Map"
// - "optional": true (with a "when" only) makes a step that may not come, as a prompt only some
//   devices show: when its object is not there in time the step is skipped, logging a line such
//   as
//     step "close the rating prompt" (entry 9) skipped: "Modals/RateUs/Close" not active after
//     200 frames in scene "Map"
//   and the next one starts waiting.
// - "gone" (with a "when" only) also waits until the object at that path is not active, as the
//   loading screen over a scene that has come:
//     {"step": "the map", "when": "Map/Top", "gone": "Transition/Panel", "type": "capture", ...}
//   and when it stays, the line says `"Transition/Panel" still active`.
// - "still": true (with a "when" only) also waits until the object shows its own picture or text
//   (when it has one), is not scaled flat (a panel hidden at scale zero until its show tween
//   stands still too), a UI object also needs its centre on the screen, so that a piece waiting
//   below the screen to slide in is not taken for one that has come, and stands still for a frame
//   (its world position and scale as the frame before), as a popup's piece once its show tween
//   ended; when it does not, the line says
//   `"Popup/Panel/Likes" not shown` or `"Popup/Panel/Likes" still moving`.
// - "step" labels an event for the session log and the failure line. Each event taken in logs
//   one console line, e.g. `step "open the map" (entry 3) at frame 412` (`entry 3 at frame 412`
//   without a label).
// Events:
// - down, move, up: a finger ("finger" defaults to 0) at x, y in pixels from the bottom left.
// - tap: finger 0 down at the centre of the UI or 3-D object at "path" (as TestEngine::TapObject
//   finds it), up a frame later. With a "when", "path" may be left out: the tap is at that object.
// - stroke: finger 0 traces "points", a list of at least two [x, y] screen points: down at the
//   first, a move to each next one, up at the last, "frames" (default 1) frames apart.
// - wait: nothing; it only waits for its frame or its "when".
// - back: the device's back key. pause, focus: the app paused or resumed, losing or gaining focus.
// - message: SendMessage of "method" to the object at "object", with "arg" (a text, number or
//   flag; may be left out). A missing object is logged as an error and the replay goes on.
// - capture: after this frame, the screen is written as a PNG to the data folder's "captures"
//   folder; "file" must be a plain file name. A file that cannot be written is logged.
// - quit: the app quits after this frame.
// A script that is not such a file (bad JSON, an unknown event, a missing or wrong field, both
// "frame" and "when", a stroke of fewer than two points or with a point that is no finite number)
// is refused whole when it is read, naming the entry, so nothing of it runs. A frame-stamped tap
// whose object is missing (or covered) when its frame comes ends the replay before that frame,
// failed.
// Its body is in engine/frame/InputScript.cpp, which wires the floors above the root.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "meta/Arg.h"

namespace eng {

class Engine;

enum class ScriptEventType {
    Down,
    Move,
    Up,
    Tap,
    Stroke,
    Wait,
    Back,
    Pause,
    Focus,
    Message,
    Quit,
    Capture
};

struct ScriptEvent {
    static constexpr int kDefaultTimeout = 900;

    int entry = 0;                    // its index in the file
    int frame = 0;                    // when `when` is empty
    std::string when;                 // the object whose being active lets the event in
    int timeout = kDefaultTimeout;    // frames `when` is waited for
    std::optional<std::string> text;  // the UI text `when` waits for, if any
    bool optional = false;            // a `when` not met in time skips the step
    std::optional<std::string> gone;  // an object that must not be active, if any
    bool still = false;               // `when` must stand still for a frame
    std::string step;                 // its label, may be empty
    ScriptEventType type = ScriptEventType::Tap;
    int finger = 0;
    Vector2 position;
    std::vector<Vector2> points;  // stroke
    int framesPerPoint = 1;       // stroke
    std::string path;             // tap: the UI object; message: the object; capture: the file
    std::string method;           // message
    meta::Arg arg;                // message
    bool value = true;            // pause, focus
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

    // In the order they are played: frame order (file order within a frame) for a file of
    // frame-stamped events only, file order for one holding a "when".
    const std::vector<ScriptEvent>& Events() const { return events_; }
    // Adds a capture of the screen after `frame` into `file`, after the frame's events and apart
    // from the events' order; false (nothing added) for a negative frame or a file that is not a
    // plain file name.
    [[nodiscard]] bool AddCapture(int frame, const std::string& file);
    // Frames that take in every event, a tap's release and a stroke's end included; for a script
    // holding a "when", nothing says beforehand how long it lasts: -1.
    [[nodiscard]] int Length() const;

    // Steps `frames` frames of the engine (negative: until the application quits), taking in
    // each frame's events before it; ends early when the application quits or a step fails.
    [[nodiscard]] Replay Run(Engine& engine, int frames) const;
    // Steps the engine until every event and capture is in and its frame has run (the length of
    // a frame-stamped script), or the application quits, or a step fails.
    [[nodiscard]] Replay RunToEnd(Engine& engine) const;

private:
    class Player;
    struct AddedCapture {
        int frame;
        std::string file;
    };

    [[nodiscard]] Replay Play(Engine& engine, int frames, bool toEnd) const;
    bool Conditioned() const;

    std::vector<ScriptEvent> events_;
    std::vector<AddedCapture> captures_;
};

struct InputScript::Read {
    std::optional<InputScript> script;
    std::string error;
};

}  // namespace eng
