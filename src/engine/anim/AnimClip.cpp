#include "engine/anim/AnimClip.h"

#include <algorithm>
#include <cmath>

#include "engine/Console.h"
#include "engine/ContentFileContext.h"
#include "meta/Json.h"

namespace eng {

namespace {

// Play times come from sums of float frame steps: a point this close to the end of a step counts
// as reached, so that 15 steps of 1/30 s reach an event at 0.5 s.
constexpr double kReach = 1e-6;

struct ClipFile {
    float length = -1;
    bool loop = false;
    std::vector<AnimEvent> events;

    template <class V>
    void Fields(V& v) {
        v("length", length);
        v("loop", loop);
        v("events", events);
    }
};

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
    for (size_t i = 0; i < file.events.size(); ++i) {
        if (!file.events[i].function.empty()) continue;
        meta::ReadContext::Segment events(context, "events");
        meta::ReadContext::Segment item(context, i);
        context.Error("an event needs the name of the function it calls");
    }
    if (context.Failed()) return nullptr;
    auto clip = std::make_shared<AnimClip>(std::string(), file.length, file.loop);
    for (auto& e : file.events) {
        e.time = ClampedTime(e.time, clip->length_, source.displayName, e.function);
        clip->AddEvent(std::move(e));
    }
    return clip;
}

}  // namespace eng
