/*
 * Turns clip files into shared clips and answers two questions for play: where a play time falls
 * in the clip, and which events a move between two play times meets. Load reads the JSON into
 * plain file structs, checks them all, and only then builds the clip through the public AddCurve
 * and AddEvent. Events stay sorted by time, which EventsIn relies on for its order. Curves carry a
 * version, so that holders of pointers into them know when to bind again.
 */
#include "engine/anim/AnimClip.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/Console.h"
#include "engine/ContentFileContext.h"
#include "engine/EngineJson.h"
#include "meta/Json.h"

namespace eng {

namespace {

// Play times come from sums of float frame steps: a point this close to the end of a step counts
// as reached, so that 15 steps of 1/30 s reach an event at 0.5 s.
constexpr double kReach = 1e-6;

struct CurveFile {
    std::string path;
    std::string property;
    std::string tangents = "smooth";
    std::vector<ClipKey> keys;

    template <class V>
    void Fields(V& v) {
        v("path", path);
        v("property", property);
        v("tangents", tangents);
        v("keys", keys);
    }
};

struct ClipFile {
    // Starts negative so that a file which gives no length fails the check in Load instead of
    // passing as an empty clip.
    float length = -1;
    bool loop = false;
    std::vector<CurveFile> curves;
    std::vector<AnimEvent> events;

    template <class V>
    void Fields(V& v) {
        v("length", length);
        v("loop", loop);
        v("curves", curves);
        v("events", events);
    }
};

std::optional<ClipProperty> PropertyOf(std::string_view text) {
    if (text == "position") return ClipProperty::Position;
    if (text == "rotation") return ClipProperty::Rotation;
    if (text == "scale") return ClipProperty::Scale;
    return std::nullopt;
}

std::optional<TangentMode> TangentsOf(std::string_view text) {
    if (text == "smooth") return TangentMode::Smooth;
    if (text == "linear") return TangentMode::Linear;
    return std::nullopt;
}

// A time that is not finite goes to 0 rather than to the nearer end: with a length of 2, a time of
// 3 becomes 2 but infinity becomes 0.
float ClampedTime(float time, float length, const std::string& where, std::string_view function) {
    if (std::isfinite(time) && time >= 0 && time <= length) return time;
    const float clamped = std::isfinite(time) ? std::clamp(time, 0.0f, length) : 0.0f;
    Console::LogWarning(where + ": the event '" + std::string(function) + "' at " +
                        std::to_string(time) + " s lies outside the clip; it is moved to " +
                        std::to_string(clamped) + " s");
    return clamped;
}

}  // namespace

AnimClip::AnimClip(std::string name, float length, bool loop)
    : length_(std::isfinite(length) && length > 0 ? length : 0), loop_(loop) {
    SetName(std::move(name));
}

float AnimClip::ClipTime(double playTime) const {
    if (!std::isfinite(playTime)) return 0;
    if (!Loop()) return static_cast<float>(std::clamp(playTime, 0.0, double(length_)));
    // fmod keeps the sign of the play time, so backward play needs one length added: with a length
    // of 2, -0.5 stays -0.5 and then becomes 1.5. Exactly 2 gives 0, the start of the next loop.
    // Loop() has already ruled out a length of 0.
    const double wrapped = std::fmod(playTime, double(length_));
    return static_cast<float>(wrapped < 0 ? wrapped + length_ : wrapped);
}

void AnimClip::AddCurve(std::string path, ClipProperty property, const std::vector<ClipKey>& keys,
                        TangentMode tangents) {
    ClipCurve curve{std::move(path), property, {}, {}, {}};
    for (const ClipKey& key : keys) {
        curve.x.AddKey({key.time, key.value.x, 0, 0});
        curve.y.AddKey({key.time, key.value.y, 0, 0});
        curve.z.AddKey({key.time, key.value.z, 0, 0});
    }
    for (AnimationCurve* axis : {&curve.x, &curve.y, &curve.z}) axis->SetTangents(tangents);
    curves_.push_back(std::move(curve));
    // AnimPose keeps pointers to the elements of curves_, which the push above may move; the new
    // version makes it bind again before it reads them.
    ++curvesVersion_;
}

void AnimClip::AddEvent(AnimEvent event) {
    event.time = ClampedTime(event.time, length_, "clip '" + Name() + "'", event.function);
    const auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                                     [](float time, const AnimEvent& e) { return time < e.time; });
    events_.insert(at, std::move(event));
}

void AnimClip::SetEvents(std::vector<AnimEvent> events) {
    events_.clear();
    for (auto& e : events) AddEvent(std::move(e));
}

void AnimClip::EventsIn(double from, double to, bool includeFrom,
                        std::vector<AnimEvent>& out) const {
    if (events_.empty()) return;
    const bool forward = to >= from;
    // Both ends of a step are shifted by kReach in the direction of play, so consecutive steps
    // neither repeat nor miss an event: one at 0.5 is met by a step ending at 0.4999995 and not
    // again by the step that starts there.
    const auto hit = [&](double x) {
        if (forward)
            return x <= to + kReach && (x > from + kReach || (includeFrom && x >= from - kReach));
        return x >= to - kReach && (x < from - kReach || (includeFrom && x <= from + kReach));
    };
    const double length = length_;
    long first = 0;
    long last = 0;
    if (Loop()) {
        // The loops the span touches; an event at the end of the loop before the start (the same
        // point as the start) was met by the move that ended there.
        const double low = forward ? std::floor(from / length) : std::floor((to - kReach) / length);
        const double high =
            forward ? std::floor((to + kReach) / length) : std::ceil(from / length) - 1;
        first = static_cast<long>(low);
        last = static_cast<long>(high);
    }
    if (forward) {
        // With a length of 0.5, a move from 0.4 to 0.6 visits loops 0 and 1: an event at 0.5 is
        // met in loop 0, then an event at 0 is met at the same point in loop 1. A move over
        // several loops reports an event once for each pass.
        for (long k = first; k <= last; ++k) {
            for (const auto& e : events_) {
                if (hit(k * length + e.time)) out.push_back(e);
            }
        }
    } else {
        for (long k = last; k >= first; --k) {
            for (auto e = events_.rbegin(); e != events_.rend(); ++e) {
                if (hit(k * length + e->time)) out.push_back(*e);
            }
        }
    }
}

std::shared_ptr<Asset> AnimClip::Load(const AssetSource& source) {
    const auto json = ReadContentJson(source);
    if (!json) return nullptr;
    ContentFileContext context(source);
    ClipFile file;
    meta::ReadFields(*json, file, context);
    if (!std::isfinite(file.length) || file.length < 0)
        context.Error("expected a length of 0 seconds or more");
    std::vector<std::pair<ClipProperty, TangentMode>> shapes;
    for (size_t i = 0; i < file.curves.size(); ++i) {
        const CurveFile& curve = file.curves[i];
        meta::ReadContext::Segment curves(context, "curves");
        meta::ReadContext::Segment item(context, i);
        const auto property = PropertyOf(curve.property);
        const auto tangents = TangentsOf(curve.tangents);
        if (!property)
            context.Error("property '" + curve.property +
                          "': expected position, rotation or scale");
        if (!tangents)
            context.Error("tangents '" + curve.tangents + "': expected smooth or linear");
        if (curve.keys.empty()) context.Error("a curve needs at least one key");
        // Entries line up with file.curves by index only when every curve adds one; a curve that
        // adds none has raised an error, so the build below is never reached with a gap.
        if (property && tangents) shapes.emplace_back(*property, *tangents);
    }
    for (size_t i = 0; i < file.events.size(); ++i) {
        if (!file.events[i].function.empty()) continue;
        meta::ReadContext::Segment events(context, "events");
        meta::ReadContext::Segment item(context, i);
        context.Error("an event needs the name of the function it calls");
    }
    if (context.Failed()) return nullptr;
    auto clip = std::make_shared<AnimClip>(std::string(), file.length, file.loop);
    for (size_t i = 0; i < file.curves.size(); ++i) {
        clip->AddCurve(std::move(file.curves[i].path), shapes[i].first, file.curves[i].keys,
                       shapes[i].second);
    }
    for (auto& e : file.events) {
        // Clamped here first so that the warning names the file: the clip has no name yet, and
        // AddEvent then finds the time in range and stays silent.
        e.time = ClampedTime(e.time, clip->length_, source.displayName, e.function);
        clip->AddEvent(std::move(e));
    }
    return clip;
}

}  // namespace eng
