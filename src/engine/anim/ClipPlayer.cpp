/*
 * Keeps one state per clip name and moves the playing states along by the game's frame time,
 * posing objects and sending clip events. States are built from the clip fields on first use, so
 * the methods that look a clip up by name go through BuildStates. Activation registers the player
 * with the AnimationSystem, whose AdvanceFrame call runs Advance on each playing state between
 * pose_.Begin and pose_.Apply. Event receivers run inside that loop and may change the states
 * under it.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Console.h"
#include "engine/SceneObject.h"

namespace eng {

ClipPlayer::~ClipPlayer() {
    if (system_) system_->Remove(*this);
}

void ClipPlayer::BuildStates() {
    if (built_) return;
    // Set before the loop because AddClip and State call BuildStates again; set later, they would
    // recurse without end.
    built_ = true;
    for (const auto& clip : clips_) {
        if (clip) AddClip(clip, clip->Name());
    }
    // A default clip whose name is already listed gets no second state, so the listed clip is the
    // one that plays.
    if (clip_ && !State(clip_->Name())) AddClip(clip_, clip_->Name());
}

void ClipPlayer::SetDefaultClip(std::shared_ptr<AnimClip> clip) {
    BuildStates();
    clip_ = std::move(clip);
    if (clip_ && !State(clip_->Name())) AddClip(clip_, clip_->Name());
}

void ClipPlayer::AddClip(std::shared_ptr<AnimClip> clip, std::string name) {
    if (!clip) return;
    BuildStates();
    for (auto& state : states_) {
        if (state->name_ == name) {  // kept in place: an event receiver may be advancing it
            state->clip_ = std::move(clip);
            state->time_ = 0;
            state->playing_ = false;
            return;
        }
    }
    states_.push_back(std::make_unique<ClipState>(std::move(name), std::move(clip)));
}

ClipState* ClipPlayer::State(std::string_view name) {
    BuildStates();
    for (const auto& state : states_) {
        if (state->name_ == name) return state.get();
    }
    return nullptr;
}

int ClipPlayer::ClipCount() {
    BuildStates();
    return static_cast<int>(states_.size());
}

// Goes by name, so it plays whatever clip the state of that name holds.
bool ClipPlayer::Play() { return clip_ && Play(clip_->Name()); }

bool ClipPlayer::Play(std::string_view name) {
    ClipState* target = State(name);
    if (!target) return false;
    for (const auto& state : states_) {
        if (state.get() != target && state->playing_) {
            state->playing_ = false;
            state->time_ = 0;
        }
    }
    // Only a state that was not playing counts as fresh, so its next Advance passes first as true
    // to EventsIn. Playing a running clip again neither rewinds it nor resets this.
    if (!target->playing_) target->moved_ = false;
    target->playing_ = true;
    return true;
}

void ClipPlayer::Stop() {
    for (const auto& state : states_) {
        state->playing_ = false;
        state->time_ = 0;
    }
}

void ClipPlayer::Stop(std::string_view name) {
    if (ClipState* state = State(name)) {
        state->playing_ = false;
        state->time_ = 0;
    }
}

// Does not build the states: before they are built none can be playing.
bool ClipPlayer::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->playing_; });
}

bool ClipPlayer::IsPlaying(std::string_view name) {
    const ClipState* state = State(name);
    return state && state->playing_;
}

// Leaves the times as they are and sends no events; with nothing playing, the record ends up
// empty.
void ClipPlayer::Sample() {
    lastSample_.clear();
    pose_.Begin();
    for (const auto& state : states_) {
        if (!state->playing_) continue;
        lastSample_.push_back({state->clip_->Name(), state->Time()});
        pose_.Add(*Owner(), state->clip_, state->time_, 1);
    }
    pose_.Apply();
}

void ClipPlayer::OnActivated() {
    if (system_) return;
    system_ = &AnimationSystem::Current();
    system_->Add(*this);
}

void ClipPlayer::OnDeactivated() {
    if (!system_) return;
    system_->Remove(*this);
    system_ = nullptr;
}

void ClipPlayer::AdvanceFrame(float gameDelta) {
    if (!IsPlaying()) return;
    pose_.Begin();
    // By index, because a receiver may add a clip and reallocate states_, which would invalidate
    // iterators. The states themselves are heap objects, so the reference given to Advance
    // survives that.
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i]->playing_ && !Advance(*states_[i], gameDelta)) break;
    }
    pose_.Apply();
}

bool ClipPlayer::Advance(ClipState& state, double step) {
    const auto clip = state.clip_;  // a receiver may replace the state
    const double length = clip->Length();
    const double from = state.time_;
    const double move = step * state.speed_;
    double to = from + move;
    bool ended = false;
    if (!clip->Loop()) {
        // With length 2, time 1.9 and a move of 0.25, 2.15 becomes 2 and the play ends. A looping
        // clip skips this and stores 2.15, so its time runs on past the length.
        to = std::clamp(to, 0.0, length);
        ended = length == 0 || (move > 0 && to >= length) || (move < 0 && to <= 0);
    }
    const bool first = !state.moved_;
    state.moved_ = true;
    // Stored before the events go out, so a receiver that reads the time sees the new one.
    state.time_ = to;
    pose_.Add(*Owner(), clip, to, 1);
    std::vector<AnimEvent> events;
    clip->EventsIn(from, to, first, events);
    const size_t count = states_.size();
    for (const auto& e : events) {
        if (!Owner()->SendMessage(e.function)) {
            Console::LogWarning(Owner()->Name() + ": nothing receives the event '" + e.function +
                                "' of the clip '" + clip->Name() + "'");
        }
        // A receiver that deactivates the object or changes the clips ends this frame's advance.
        if (!IsActiveAndEnabled() || states_.size() != count || state.clip_ != clip) return false;
    }
    // Comes after the events, so receivers still see the clip as playing. Rewinding makes the next
    // Play start at 0, where a negative speed ends at once unless the time is set first.
    if (ended && state.playing_) {
        state.playing_ = false;
        state.time_ = 0;
    }
    return true;
}

}  // namespace eng
