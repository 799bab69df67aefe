/*
 * Reads a JSON list of input events and plays it into an engine. Parse checks the entries through
 * ReadEvent and stops at the first bad one; events stamped by frame are sorted, but a single
 * "when" event keeps the whole list in written order. For each frame, Play calls Player::TakeIn,
 * the engine's StepFrame and Player::AfterFrame, so input is queued before the frame that uses it
 * and pictures are taken after it. A step that cannot happen ends the replay with an error, unless
 * it is optional.
 */
#include "engine/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/TapPoint.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/gfx/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace eng {

namespace {

using nlohmann::json;

struct TypeName {
    const char* name;
    ScriptEventType type;
};
// Names are matched exactly, case included. A new event type needs a row here and its cases in
// ReadEvent and Player::Apply, and in InputSpan if its input lasts longer than one frame.
constexpr TypeName kTypes[] = {
    {"down", ScriptEventType::Down},     {"move", ScriptEventType::Move},
    {"up", ScriptEventType::Up},         {"tap", ScriptEventType::Tap},
    {"stroke", ScriptEventType::Stroke}, {"wait", ScriptEventType::Wait},
    {"back", ScriptEventType::Back},     {"pause", ScriptEventType::Pause},
    {"focus", ScriptEventType::Focus},   {"message", ScriptEventType::Message},
    {"quit", ScriptEventType::Quit},     {"capture", ScriptEventType::Capture},
};

// Bounds frame numbers, timeouts and stroke spans. A frame plus a span plus one is at most
// 2,000,000,001, which still fits a 32-bit int.
constexpr long long kMostFrames = 1'000'000'000;
// How far a tap's point may move between two looks and still count as standing still.
constexpr float kStillPixels = 1.0f;

// Whether the object shows its own picture: its graphic, when it has one, is enabled, it is not
// scaled flat (a panel hidden by scaling it to nothing stands still, unseen), and a UI rect, laid
// out as its canvas stands now (the frames before may not have drawn it), has its centre on the
// screen (a panel's piece waiting below the screen to slide in stands still there, unseen).
bool Shown(const SceneObject& object) {
    if (const auto* graphic = object.GetComponent<Graphic>(); graphic && !graphic->Enabled())
        return false;
    const Vector3 scale = object.GetTransform().LossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    const auto* rect = object.GetComponent<UiRect>();
    Canvas* canvas = rect ? Canvas::RootOf(object) : nullptr;
    // An object without a UI rect or a canvas has no layout to test, so the checks above decide
    // alone.
    if (!canvas) return true;
    canvas->Layout();
    if (!rect->HasValidRect()) return true;
    const Vector2 centre = canvas->WorldToScreenPoint(rect->WorldCenter());
    // The edges count as inside: on a screen 1080 wide a centre at x 1080 passes and one at 1081
    // does not.
    return centre.x >= 0 && centre.y >= 0 && centre.x <= static_cast<float>(Screen::Width()) &&
           centre.y <= static_cast<float>(Screen::Height());
}

// The whole number `value` holds, from `least` to kMostFrames, or none.
std::optional<int> WholeNumber(const json& value, long long least) {
    // A number written 3.0 is refused like 3.5, because the JSON reader keeps both as floating
    // point.
    if (!value.is_number_integer()) return std::nullopt;
    // Large unsigned values are turned away before the signed read, where 18446744073709551615
    // would come out as -1.
    if (value.is_number_unsigned() &&
        value.get<unsigned long long>() > static_cast<unsigned long long>(kMostFrames))
        return std::nullopt;
    const long long number = value.get<long long>();
    if (number < least || number > kMostFrames) return std::nullopt;
    return static_cast<int>(number);
}

// A screen point from two JSON numbers that are finite as the engine keeps them.
std::optional<Vector2> ReadPoint(const json& x, const json& y) {
    if (!x.is_number() || !y.is_number()) return std::nullopt;
    const Vector2 point{x.get<float>(), y.get<float>()};
    // Tested after the conversion: 1e39 is a valid JSON number but lies beyond a float's range of
    // about 3.4e38.
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return std::nullopt;
    return point;
}

// The options that only an event with a "when" may carry, named as the error names them.
struct WhenOption {
    const char* key;
    const char* named;
};
// An option added to ReadStamp needs a row here as well, or an entry stamped with a frame would
// accept it and Player would never look at it.
constexpr WhenOption kWhenOptions[] = {{"timeout", "a \"timeout\""},
                                       {"text", "a \"text\""},
                                       {"optional", "an \"optional\""},
                                       {"gone", "a \"gone\""},
                                       {"still", "a \"still\""}};

// Reads how the entry is stamped ("frame" or "when"; "timeout", "text" and "optional" with a
// "when") and its "step" label.
bool ReadStamp(const json& entry, ScriptEvent& event, std::string& error) {
    const auto frame = entry.find("frame");
    const auto when = entry.find("when");
    if (frame != entry.end() && when != entry.end()) {
        error = "has both a \"frame\" and a \"when\"";
        return false;
    }
    if (when != entry.end()) {
        if (!when->is_string() || when->get_ref<const std::string&>().empty()) {
            error = "has a \"when\" that is no object path";
            return false;
        }
        event.when = when->get<std::string>();
    } else {
        // A missing "frame" and a bad one both end as no number, so they share one error.
        const std::optional<int> number =
            frame == entry.end() ? std::nullopt : WholeNumber(*frame, 0);
        if (!number) {
            error = "needs a \"frame\", a whole number from 0, or a \"when\" path";
            return false;
        }
        event.frame = *number;
    }
    // An empty "when" was refused above, so an empty event.when here means the entry had none.
    if (event.when.empty()) {
        for (const WhenOption& option : kWhenOptions) {
            if (entry.contains(option.key)) {
                error = std::string("has ") + option.named + " but no \"when\"";
                return false;
            }
        }
    }
    if (const auto timeout = entry.find("timeout"); timeout != entry.end()) {
        const std::optional<int> frames = WholeNumber(*timeout, 1);
        if (!frames) {
            error = "has a \"timeout\" that is no whole number from 1";
            return false;
        }
        event.timeout = *frames;
    }
    if (const auto text = entry.find("text"); text != entry.end()) {
        // Empty text is allowed, unlike an empty path: it waits until the object's UI text is
        // blank.
        if (!text->is_string()) {
            error = "has a \"text\" that is no text";
            return false;
        }
        event.text = text->get<std::string>();
    }
    if (const auto optional = entry.find("optional"); optional != entry.end()) {
        if (!optional->is_boolean()) {
            error = "has an \"optional\" that is not true or false";
            return false;
        }
        event.optional = optional->get<bool>();
    }
    if (const auto gone = entry.find("gone"); gone != entry.end()) {
        if (!gone->is_string() || gone->get_ref<const std::string&>().empty()) {
            error = "has a \"gone\" that is no object path";
            return false;
        }
        event.gone = gone->get<std::string>();
    }
    if (const auto still = entry.find("still"); still != entry.end()) {
        if (!still->is_boolean()) {
            error = "has a \"still\" that is not true or false";
            return false;
        }
        event.still = still->get<bool>();
    }
    // A label may stand on any entry, with "frame" or "when"; it changes how StepName names the
    // event, not how it plays.
    if (const auto step = entry.find("step"); step != entry.end()) {
        if (!step->is_string() || step->get_ref<const std::string&>().empty()) {
            error = "has a \"step\" that is no label text";
            return false;
        }
        event.step = step->get<std::string>();
    }
    return true;
}

bool ReadStroke(const json& entry, ScriptEvent& event, std::string& error) {
    const auto points = entry.find("points");
    if (points == entry.end() || !points->is_array() || points->size() < 2) {
        error = "needs \"points\", a list of at least two [x, y] points";
        return false;
    }
    for (size_t i = 0; i < points->size(); ++i) {
        const json& pair = (*points)[i];
        // The size is tested before the elements are read, so a list of one or three values fails
        // with the point's index, counted from 0.
        const std::optional<Vector2> point =
            pair.is_array() && pair.size() == 2 ? ReadPoint(pair[0], pair[1]) : std::nullopt;
        if (!point) {
            error = "has point " + std::to_string(i) + " that is no [x, y] of finite numbers";
            return false;
        }
        event.points.push_back(*point);
    }
    if (const auto frames = entry.find("frames"); frames != entry.end()) {
        // Multiplied as long long because an int could overflow: 10 points at 400,000,000 frames
        // each make 4,000,000,000, which is over the bound and refused.
        const std::optional<int> each = WholeNumber(*frames, 1);
        // Bounded so that a stroke's last frame stays a frame number.
        if (!each ||
            static_cast<long long>(*each) * static_cast<long long>(points->size()) > kMostFrames) {
            error = "has a \"frames\" that is no whole number from 1 (frames per point)";
            return false;
        }
        event.framesPerPoint = *each;
    }
    return true;
}

// Reads one entry; the error says what is wrong with it.
std::optional<ScriptEvent> ReadEvent(const json& entry, std::string& error) {
    if (!entry.is_object()) {
        error = "is not an object";
        return std::nullopt;
    }
    ScriptEvent event;
    // Read before the type's own fields, because the tap case below looks at event.when.
    if (!ReadStamp(entry, event, error)) return std::nullopt;
    const auto type = entry.find("type");
    if (type == entry.end() || !type->is_string()) {
        error = "needs a \"type\"";
        return std::nullopt;
    }
    const std::string& typeName = type->get_ref<const std::string&>();
    const auto known = std::find_if(std::begin(kTypes), std::end(kTypes),
                                    [&](const TypeName& t) { return typeName == t.name; });
    if (known == std::end(kTypes)) {
        error = "has an unknown event \"" + typeName + "\"";
        return std::nullopt;
    }
    event.type = known->type;
    // Returns a pointer into `entry`, or null with `error` already set, so callers just return on
    // null.
    const auto text = [&](const char* key) -> const std::string* {
        const auto found = entry.find(key);
        if (found == entry.end() || !found->is_string() ||
            found->get_ref<const std::string&>().empty()) {
            error = std::string("needs a \"") + key + "\" text";
            return nullptr;
        }
        return &found->get_ref<const std::string&>();
    };
    switch (event.type) {
        case ScriptEventType::Down:
        case ScriptEventType::Move:
        case ScriptEventType::Up: {
            const auto x = entry.find("x");
            const auto y = entry.find("y");
            const std::optional<Vector2> point =
                x == entry.end() || y == entry.end() ? std::nullopt : ReadPoint(*x, *y);
            if (!point) {
                error = "needs \"x\" and \"y\" numbers";
                return std::nullopt;
            }
            event.position = *point;
            // Without a "finger" the event keeps its default id. Down, move and up may name
            // another finger, while taps and strokes are played with finger 0.
            const auto finger = entry.find("finger");
            if (finger != entry.end()) {
                if (!finger->is_number_integer() || finger->get<long long>() < 0 ||
                    finger->get<long long>() > 255) {
                    error = "has a \"finger\" that is no finger id (0 to 255)";
                    return std::nullopt;
                }
                event.finger = finger->get<int>();
            }
            break;
        }
        case ScriptEventType::Tap: {
            // A tap waiting for its own object may leave the path out.
            if (!event.when.empty() && entry.find("path") == entry.end()) {
                event.path = event.when;
                break;
            }
            const std::string* path = text("path");
            if (!path) return std::nullopt;
            event.path = *path;
            break;
        }
        case ScriptEventType::Stroke:
            if (!ReadStroke(entry, event, error)) return std::nullopt;
            break;
        case ScriptEventType::Pause:
        case ScriptEventType::Focus: {
            const auto value = entry.find("value");
            if (value == entry.end() || !value->is_boolean()) {
                error = "needs a \"value\" of true or false";
                return std::nullopt;
            }
            event.value = value->get<bool>();
            break;
        }
        case ScriptEventType::Message: {
            const std::string* object = text("object");
            if (!object) return std::nullopt;
            event.path = *object;
            const std::string* method = text("method");
            if (!method) return std::nullopt;
            event.method = *method;
            const auto arg = entry.find("arg");
            if (arg == entry.end() || arg->is_null()) break;
            // Integers are tested before numbers in general, as is_number holds for both. So 2 is
            // sent as an int, 2.0 and 2.5 as doubles; a missing or null "arg" leaves the event's
            // default.
            if (arg->is_string())
                event.arg = arg->get<std::string>();
            else if (arg->is_boolean())
                event.arg = arg->get<bool>();
            else if (arg->is_number_integer())
                event.arg = arg->get<int>();
            else if (arg->is_number())
                event.arg = arg->get<double>();
            else {
                error = "has an \"arg\" that is no text, number or flag";
                return std::nullopt;
            }
            break;
        }
        case ScriptEventType::Capture: {
            const std::string* file = text("file");
            if (!file) return std::nullopt;
            // Checked while reading, so a bad name fails the script before any frame is played.
            if (!ScreenCapture::IsPlainFileName(*file)) {
                error = "has a \"file\" that is not a plain file name";
                return std::nullopt;
            }
            event.path = *file;
            break;
        }
        case ScriptEventType::Wait:
        case ScriptEventType::Back:
        case ScriptEventType::Quit:
            break;
    }
    return event;
}

TouchPhase PhaseOf(ScriptEventType type) {
    // Called for down, move and up; any type but the first two comes out as Ended.
    switch (type) {
        case ScriptEventType::Down:
            return TouchPhase::Began;
        case ScriptEventType::Move:
            return TouchPhase::Moved;
        default:
            return TouchPhase::Ended;
    }
}

// Frames from an event's first input to its last: a tap's release, a stroke's lift.
int InputSpan(const ScriptEvent& e) {
    switch (e.type) {
        case ScriptEventType::Tap:
            return 1;
        case ScriptEventType::Stroke:
            // With 3 points at 2 frames each, Apply puts the down at frame 0, the moves at 2 and 4
            // and the lift at 6, so the span is 3 * 2 = 6.
            return static_cast<int>(e.points.size()) * e.framesPerPoint;
        default:
            return 0;
    }
}

// How the session log and the failure line name an event.
std::string StepName(const ScriptEvent& e) {
    const std::string entry = "entry " + std::to_string(e.entry);
    // Gives "entry 4", or with a label: step "open shop" (entry 4).
    return e.step.empty() ? entry : "step \"" + e.step + "\" (" + entry + ")";
}

// Whether the object's UI text reads `expected`; when not, `read` says what it shows.
bool Reads(const SceneObject& object, const std::string& expected, std::string& read) {
    const Text* text = object.GetComponent<Text>();
    if (!text) {
        read = "shows no text";
        return false;
    }
    // The whole text must match; `read` is left as it was when it does.
    if (text->text == expected) return true;
    read = "reads \"" + text->text + "\", not \"" + expected + "\"";
    return false;
}

std::string ActiveSceneName() {
    const Scene* scene = SceneManager::GetActiveScene();
    return scene ? scene->Name() : std::string();
}

}  // namespace

// Takes a script's events in as their frames or conditions come, frame by frame.
class InputScript::Player {
public:
    Player(const InputScript& script, Engine& engine) : script_(script), engine_(engine) {}

    // Takes in what is due before `frame` runs; false, with `error` naming the step, when one
    // cannot happen.
    [[nodiscard]] bool TakeIn(int frame, std::string& error) {
        // The remaining touches of earlier taps and strokes are queued ahead of this frame's new
        // events. When a tap goes in at frame 10 and a down at 11, the tap's release comes before
        // that down.
        for (const Scheduled& s : touches_) {
            if (s.frame == frame) Input::QueueTouch(s.touch);
        }
        std::erase_if(touches_, [frame](const Scheduled& s) { return s.frame <= frame; });
        const std::vector<ScriptEvent>& events = script_.events_;
        // Events go in strictly in list order: the first one not yet due ends the loop and holds
        // back those behind it. Several may go in before the same frame.
        for (; next_ < events.size(); ++next_) {
            const ScriptEvent& e = events[next_];
            std::optional<Vector2> tapPoint;
            if (e.when.empty()) {
                // A frame already past counts as due. In a list that mixes both stamps, an event
                // for frame 5 behind a "when" met at frame 40 goes in at 40.
                if (e.frame > frame) break;
                if (e.type == ScriptEventType::Tap) {
                    std::string why;
                    // A tap stamped with a frame gets this one look, and finding no point ends the
                    // replay. A "when" tap looks again each frame until its timeout.
                    tapPoint = FindTapPoint(e.path, why);
                    if (!tapPoint) {
                        error = "input script: entry " + std::to_string(e.entry) +
                                " (tap at frame " + std::to_string(frame) + "): " + why;
                        return false;
                    }
                }
            } else {
                if (frame < readyFrame_) break;
                std::string notMet;
                std::string why;
                if (!Met(e, tapPoint, notMet, why)) {
                    // Counted from readyFrame_, not from the start of the replay. With a timeout
                    // of 3 and readyFrame_ 12 the event is looked at on frames 12, 13, 14 and 15,
                    // and is given up at 15 if still not met.
                    const int waited = frame - readyFrame_;
                    if (waited < e.timeout) break;
                    const std::string line = notMet + " after " + std::to_string(waited) +
                                             " frames in scene \"" + ActiveSceneName() + "\"" +
                                             (why.empty() ? "" : ": " + why);
                    if (!e.optional) {
                        error = StepName(e) + ": " + line;
                        return false;
                    }
                    // The next step waits from here, as after a step taken in.
                    Console::Log([&] { return StepName(e) + " skipped: " + line; });
                    // These looks belong to the event given up. If they stayed, the next one would
                    // compare its own object with them.
                    lastTapPoint_.reset();
                    lastPose_.reset();
                    readyFrame_ = frame;
                    // The next event is tried in this same frame, whereas a "when" event after one
                    // that went in waits for at least the next frame.
                    continue;
                }
            }
            Apply(e, frame, tapPoint);
            lastTapPoint_.reset();
            lastPose_.reset();
            Console::Log([&] { return StepName(e) + " at frame " + std::to_string(frame); });
            // A tap taken in at frame 10 lifts at 11, so the next "when" event is first looked at
            // on frame 12; after a plain wait at 10 it is looked at on 11.
            readyFrame_ = frame + InputSpan(e) + 1;
        }
        for (const AddedCapture& c : script_.captures_) {
            // Matched by the exact frame, as the scheduled touches are. This relies on Play
            // calling TakeIn once for every frame in turn.
            if (c.frame == frame) captures_.push_back(c.file);
        }
        return true;
    }

    // After `frame` ran: the pictures asked for it; a file that cannot be written is logged.
    void AfterFrame() {
        for (const std::string& file : captures_) (void)ScreenCapture::SaveToCaptures(file);
        captures_.clear();
    }

    // Whether everything of the script is in and has run before `frame`.
    bool Finished(int frame) const {
        // The three parts cover different leftovers. readyFrame_ lets the last event's frames run:
        // after a final tap at 10 the replay ends before frame 12. touches_ holds a long stroke
        // that later events overtook, and the captures may lie beyond both.
        return next_ == script_.events_.size() && touches_.empty() && frame >= readyFrame_ &&
               std::none_of(script_.captures_.begin(), script_.captures_.end(),
                            [frame](const AddedCapture& c) { return c.frame >= frame; });
    }

private:
    // The later part of a tap or stroke already taken in, held until its frame comes.
    struct Scheduled {
        int frame;
        Touch touch;
    };

    // Whether a "when" event may go in; when not, `notMet` says what is missing and `why` may
    // say more. A tap waits until its point stands still for a frame, so that its down and its
    // up, a frame apart, land on the object (a popup still scaling in moves its buttons).
    bool Met(const ScriptEvent& e, std::optional<Vector2>& tapPoint, std::string& notMet,
             std::string& why) {
        const SceneObject* object = World::Current().FindByName(e.when);
        if (!object) {
            notMet = "\"" + e.when + "\" not active";
            return false;
        }
        if (e.text && !Reads(*object, *e.text, notMet)) {
            // Reads has put the second half of the sentence in `notMet`. With the path in front it
            // becomes, say, "Shop/Title" reads "Buy", not "Sold".
            notMet = "\"" + e.when + "\" " + notMet;
            return false;
        }
        if (e.gone && World::Current().FindByName(*e.gone)) {
            notMet = "\"" + *e.gone + "\" still active";
            return false;
        }
        if (e.still) {
            if (!Shown(*object)) {
                notMet = "\"" + e.when + "\" not shown";
                return false;
            }
            const Transform& at = object->GetTransform();
            const std::pair<Vector3, Vector3> pose{at.Position(), at.LossyScale()};
            // Stores this look's pose and takes out the one before. The first look has nothing to
            // compare with, so a still event goes in on its second look at the earliest.
            const auto before = std::exchange(lastPose_, pose);
            if (!before || *before != pose) {
                notMet = "\"" + e.when + "\" still moving";
                return false;
            }
        }
        if (e.type != ScriptEventType::Tap) return true;
        // Set ahead for both failures below, with `why` telling them apart; TakeIn does not read
        // it when the event is met.
        notMet = "\"" + e.path + "\" not hittable";
        tapPoint = FindTapPoint(e.path, why);
        // A look without a point stores none, so the object must afterwards be found twice again.
        // If "still" is set too, the first look here comes on the second look at the pose, and the
        // tap goes in on the third at the earliest.
        const std::optional<Vector2> before = std::exchange(lastTapPoint_, tapPoint);
        if (!tapPoint) return false;
        // A shift of (0.6, 0.6) pixels is about 0.85 long and passes; (1, 1) is about 1.41 and
        // counts as moving.
        if (!before || (*tapPoint - *before).Magnitude() > kStillPixels) {
            why = "it is still moving";
            return false;
        }
        return true;
    }

    void Schedule(int frame, TouchPhase phase, Vector2 point) {
        // Finger 0, the same that Apply puts down for taps and strokes, so these touches continue
        // that press.
        touches_.push_back({frame, {0, phase, point, {}}});
    }

    void Apply(const ScriptEvent& e, int frame, std::optional<Vector2> tapPoint) {
        switch (e.type) {
            case ScriptEventType::Down:
            case ScriptEventType::Move:
            case ScriptEventType::Up:
                Input::QueueTouch({e.finger, PhaseOf(e.type), e.position, {}});
                break;
            case ScriptEventType::Tap:
                // The point is set by now: a tap that found none has failed, been skipped or been
                // left waiting before Apply is reached.
                Input::QueueTouch({0, TouchPhase::Began, *tapPoint, {}});
                // Released where it was pressed, even if the object moves during the frame
                // between.
                Schedule(frame + 1, TouchPhase::Ended, *tapPoint);
                break;
            case ScriptEventType::Stroke: {
                Input::QueueTouch({0, TouchPhase::Began, e.points.front(), {}});
                const int each = e.framesPerPoint;
                for (size_t i = 1; i < e.points.size(); ++i)
                    Schedule(frame + static_cast<int>(i) * each, TouchPhase::Moved, e.points[i]);
                // The last move and the lift share a point, `each` frames apart, so the finger
                // rests there before it leaves.
                Schedule(frame + InputSpan(e), TouchPhase::Ended, e.points.back());
                break;
            }
            case ScriptEventType::Back:
                Input::QueueBackKey();
                break;
            case ScriptEventType::Pause:
                // The broadcast to the behaviours happens here, before the frame itself runs.
                engine_.SetPaused(e.value);
                break;
            case ScriptEventType::Focus:
                engine_.SetFocus(e.value);
                break;
            case ScriptEventType::Message: {
                SceneObject* target = engine_.GetWorld().FindByName(e.path);
                // A missing receiver is logged and the replay goes on, unlike a tap stamped with a
                // frame, which ends it.
                if (!target) {
                    Console::LogError("input script: entry " + std::to_string(e.entry) +
                                      " has no object \"" + e.path + "\" for \"" + e.method + "\"");
                } else {
                    (void)target->SendMessage(e.method, e.arg);
                }
                break;
            }
            case ScriptEventType::Quit:
                // The coming frame still runs; Play looks at QuitRequested after it and then calls
                // QuitNow.
                App::Quit();
                break;
            case ScriptEventType::Capture:
                // Saved by AfterFrame, so the picture shows the frame that is about to run.
                captures_.push_back(e.path);
                break;
            case ScriptEventType::Wait:
                break;
        }
    }

    // Both are held by reference and must outlive the player, as they do in Play, where it is a
    // local.
    const InputScript& script_;
    Engine& engine_;
    // Index of the first event that has neither gone in nor been skipped.
    size_t next_ = 0;
    // The first frame a "when" event may go in: the one after the last input of the event before.
    int readyFrame_ = 0;
    std::vector<Scheduled> touches_;
    std::vector<std::string> captures_;  // after the frame being run
    // Where the waiting tap's object was at the last look.
    std::optional<Vector2> lastTapPoint_;
    // Where the waiting still event's object was, and its scale, at the last look.
    std::optional<std::pair<Vector3, Vector3>> lastPose_;
};

InputScript::Read InputScript::Parse(std::string_view text) {
    Read read;
    // The JSON reader takes a NUL for the end of the text and would play what comes before it.
    if (text.find('\0') != std::string_view::npos) {
        read.error = "input script: holds a NUL byte";
        return read;
    }
    // Called with exceptions off, so bad JSON comes back as a discarded value and becomes an
    // ordinary error.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        read.error = "input script: not valid JSON";
        return read;
    }
    // A document that is no object gets the same end() as a missing key, so one test covers both
    // before the iterator is read.
    const auto events = document.is_object() ? document.find("events") : document.end();
    if (events == document.end() || !events->is_array()) {
        read.error = "input script: needs an object with an \"events\" list";
        return read;
    }
    InputScript script;
    for (size_t i = 0; i < events->size(); ++i) {
        std::string error;
        std::optional<ScriptEvent> event = ReadEvent((*events)[i], error);
        if (!event) {
            // ReadEvent's errors start with a verb to read on from the number, as in: entry 3
            // needs a "type". Keep new ones in that form.
            read.error = "input script: entry " + std::to_string(i) + " " + error;
            return read;
        }
        // Numbered before the sort, so later messages name the entry's place in the file, counted
        // from 0.
        event->entry = static_cast<int>(i);
        script.events_.push_back(std::move(*event));
    }
    // The sort is stable, so events of one frame keep their written order, such as a down followed
    // by a move. With a "when" in the list, the written order is the order of play.
    if (!script.Conditioned()) {
        std::stable_sort(
            script.events_.begin(), script.events_.end(),
            [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    }
    read.script = std::move(script);
    return read;
}

InputScript::Read InputScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, "input script: cannot read " + file.string()};
    std::ostringstream text;
    text << in.rdbuf();
    Read read = Parse(text.str());
    // Parse knows only the text, so the file's name is put in front here.
    if (!read.script) read.error = file.string() + ": " + read.error;
    return read;
}

bool InputScript::AddCapture(int frame, const std::string& file) {
    if (frame < 0 || !ScreenCapture::IsPlainFileName(file)) return false;
    // Kept apart from the events, so added captures neither need sorting nor make a script
    // conditioned.
    captures_.push_back({frame, file});
    return true;
}

bool InputScript::Conditioned() const {
    return std::any_of(events_.begin(), events_.end(),
                       [](const ScriptEvent& e) { return !e.when.empty(); });
}

int InputScript::Length() const {
    // When a "when" event goes in depends on the running game, so no length can be told
    // beforehand.
    if (Conditioned()) return -1;
    int length = 0;
    // A tap at frame 10 lifts at 11 and needs 12 frames, 0 to 11. The maximum runs over all events
    // because an early long stroke can end after the last one begins.
    for (const ScriptEvent& e : events_) length = std::max(length, e.frame + InputSpan(e) + 1);
    for (const AddedCapture& c : captures_) length = std::max(length, c.frame + 1);
    return length;
}

InputScript::Replay InputScript::Run(Engine& engine, int frames) const {
    // Goes on past the last event until `frames` have run or the engine stops; a negative count
    // leaves just the engine to end it.
    return Play(engine, frames, false);
}

InputScript::Replay InputScript::RunToEnd(Engine& engine) const { return Play(engine, -1, true); }

InputScript::Replay InputScript::Play(Engine& engine, int frames, bool toEnd) const {
    Replay replay;
    Player player(*this, engine);
    for (int frame = 0; (frames < 0 || frame < frames) && engine.IsRunning(); ++frame) {
        // Asked before the frame runs, so a script with no events and no captures plays no frames
        // at all.
        if (toEnd && player.Finished(frame)) break;
        // The frame is not run after a failed step, so replay.frames counts the frames that were
        // completed.
        if (!player.TakeIn(frame, replay.error)) {
            replay.ok = false;
            break;
        }
        engine.StepFrame();
        ++replay.frames;
        player.AfterFrame();
        // Comes after AfterFrame, so the last frame's pictures are asked for before the behaviours
        // hear of the quit.
        if (App::QuitRequested()) engine.QuitNow();
    }
    // The captures taken are all in their files when the replay ends.
    (void)ScreenCapture::FinishWrites();
    return replay;
}

}  // namespace eng
