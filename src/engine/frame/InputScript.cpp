#include "engine/InputScript.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/TapPoint.h"
#include "engine/World.h"
#include "engine/render/ScreenCapture.h"

namespace eng {

namespace {

using nlohmann::json;

struct TypeName {
    const char* name;
    ScriptEventType type;
};
constexpr TypeName kTypes[] = {
    {"down", ScriptEventType::Down},   {"move", ScriptEventType::Move},
    {"up", ScriptEventType::Up},       {"tap", ScriptEventType::Tap},
    {"back", ScriptEventType::Back},   {"pause", ScriptEventType::Pause},
    {"focus", ScriptEventType::Focus}, {"message", ScriptEventType::Message},
    {"quit", ScriptEventType::Quit},   {"capture", ScriptEventType::Capture},
};

// Reads one entry; the error says what is wrong with it.
std::optional<ScriptEvent> ReadEvent(const json& entry, std::string& error) {
    if (!entry.is_object()) {
        error = "is not an object";
        return std::nullopt;
    }
    ScriptEvent event;
    const auto frame = entry.find("frame");
    if (frame == entry.end() || !frame->is_number_integer() || frame->get<long long>() < 0 ||
        frame->get<long long>() > 1'000'000'000) {
        error = "needs a \"frame\", a whole number from 0";
        return std::nullopt;
    }
    event.frame = frame->get<int>();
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
            if (x == entry.end() || y == entry.end() || !x->is_number() || !y->is_number()) {
                error = "needs \"x\" and \"y\" numbers";
                return std::nullopt;
            }
            event.position = {x->get<float>(), y->get<float>()};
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
            const std::string* path = text("path");
            if (!path) return std::nullopt;
            event.path = *path;
            break;
        }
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
            if (!ScreenCapture::IsPlainFileName(*file)) {
                error = "has a \"file\" that is not a plain file name";
                return std::nullopt;
            }
            event.path = *file;
            break;
        }
        case ScriptEventType::Back:
        case ScriptEventType::Quit:
            break;
    }
    return event;
}

TouchPhase PhaseOf(ScriptEventType type) {
    switch (type) {
        case ScriptEventType::Down:
            return TouchPhase::Began;
        case ScriptEventType::Move:
            return TouchPhase::Moved;
        default:
            return TouchPhase::Ended;
    }
}

}  // namespace

InputScript::Read InputScript::Parse(std::string_view text) {
    Read read;
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        read.error = "input script: not valid JSON";
        return read;
    }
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
            read.error = "input script: entry " + std::to_string(i) + " " + error;
            return read;
        }
        event->entry = static_cast<int>(i);
        script.events_.push_back(std::move(*event));
    }
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    read.script = std::move(script);
    return read;
}

InputScript::Read InputScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, "input script: cannot read " + file.string()};
    std::ostringstream text;
    text << in.rdbuf();
    Read read = Parse(text.str());
    if (!read.script) read.error = file.string() + ": " + read.error;
    return read;
}

bool InputScript::AddCapture(int frame, const std::string& file) {
    if (frame < 0 || !ScreenCapture::IsPlainFileName(file)) return false;
    ScriptEvent event;
    event.entry = static_cast<int>(events_.size());
    event.frame = frame;
    event.type = ScriptEventType::Capture;
    event.path = file;
    const auto after = std::upper_bound(events_.begin(), events_.end(), frame,
                                        [](int f, const ScriptEvent& e) { return f < e.frame; });
    events_.insert(after, std::move(event));
    return true;
}

int InputScript::Length() const {
    int length = 0;
    for (const ScriptEvent& e : events_) {
        length = std::max(length, e.frame + (e.type == ScriptEventType::Tap ? 2 : 1));
    }
    return length;
}

InputScript::Replay InputScript::Run(Engine& engine, int frames) const {
    Replay replay;
    struct Release {
        int frame;
        Vector2 point;
    };
    std::vector<Release> releases;
    auto next = events_.begin();
    std::vector<std::string> captures;
    for (int frame = 0; (frames < 0 || frame < frames) && engine.IsRunning(); ++frame) {
        for (const Release& r : releases) {
            if (r.frame == frame) Input::QueueTouch({0, TouchPhase::Ended, r.point, {}});
        }
        std::erase_if(releases, [frame](const Release& r) { return r.frame <= frame; });
        for (; next != events_.end() && next->frame == frame; ++next) {
            const ScriptEvent& e = *next;
            const std::string entry = "input script: entry " + std::to_string(e.entry) + " ";
            switch (e.type) {
                case ScriptEventType::Down:
                case ScriptEventType::Move:
                case ScriptEventType::Up:
                    Input::QueueTouch({e.finger, PhaseOf(e.type), e.position, {}});
                    break;
                case ScriptEventType::Tap: {
                    std::string error;
                    const std::optional<Vector2> point = FindTapPoint(e.path, error);
                    if (!point) {
                        replay.ok = false;
                        replay.error =
                            entry + "(tap at frame " + std::to_string(frame) + "): " + error;
                        return replay;
                    }
                    Input::QueueTouch({0, TouchPhase::Began, *point, {}});
                    releases.push_back({frame + 1, *point});
                    break;
                }
                case ScriptEventType::Back:
                    Input::QueueBackKey();
                    break;
                case ScriptEventType::Pause:
                    engine.SetPaused(e.value);
                    break;
                case ScriptEventType::Focus:
                    engine.SetFocus(e.value);
                    break;
                case ScriptEventType::Message: {
                    SceneObject* target = engine.GetWorld().FindByName(e.path);
                    if (!target) {
                        Console::LogError(entry + "has no object \"" + e.path + "\" for \"" +
                                          e.method + "\"");
                    } else {
                        (void)target->SendMessage(e.method, e.arg);
                    }
                    break;
                }
                case ScriptEventType::Quit:
                    App::Quit();
                    break;
                case ScriptEventType::Capture:
                    captures.push_back(e.path);
                    break;
            }
        }
        engine.StepFrame();
        ++replay.frames;
        // The picture of the frame just run; a file that cannot be written is logged.
        for (const std::string& file : captures) (void)ScreenCapture::SaveToCaptures(file);
        captures.clear();
        if (App::QuitRequested()) engine.QuitNow();
    }
    return replay;
}

}  // namespace eng
