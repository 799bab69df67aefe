#pragma once
// The legacy clip player: named clips played directly, without a state machine. Each clip has a
// state (time, speed, playing); playing one stops the others. A state plays at its speed from
// its time, forward or backward (a negative speed, usually from the end), and a clip that does
// not loop stops when it reaches its end or its start; it fires its clip events on the way, by
// SendMessage on this object. Advanced in the Animators phase by the game's frame time; the
// playing clips' curves pose the objects under this one, which keep their pose once play stops.
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/anim/AnimClip.h"
#include "engine/anim/AnimPose.h"
#include "engine/anim/AnimationSystem.h"

namespace eng {

class ClipState {
public:
    ClipState(std::string name, std::shared_ptr<AnimClip> clip)
        : name_(std::move(name)), clip_(std::move(clip)) {}

    const std::string& Name() const { return name_; }
    const std::shared_ptr<AnimClip>& Clip() const { return clip_; }
    float Length() const { return clip_->Length(); }
    float Time() const { return static_cast<float>(time_); }
    void SetTime(float time) { time_ = std::isfinite(time) ? time : 0; }
    float NormalizedTime() const {
        return Length() > 0 ? static_cast<float>(time_ / Length()) : 1.0f;
    }
    void SetNormalizedTime(float normalizedTime) { SetTime(normalizedTime * Length()); }
    // A non-finite speed counts as 0.
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = std::isfinite(speed) ? speed : 0; }
    bool Playing() const { return playing_; }

private:
    friend class ClipPlayer;
    std::string name_;
    std::shared_ptr<AnimClip> clip_;
    double time_ = 0;
    float speed_ = 1;
    bool playing_ = false;
    bool moved_ = false;
};

class ClipPlayer : public Behaviour, private Animated {
public:
    // What Sample posed: a clip and its time.
    struct Pose {
        std::string clip;
        float time = 0;
    };

    ClipPlayer() = default;
    ~ClipPlayer() override;

    template <class V>
    void Fields(V& v) {
        v("clip", clip_);
        v("clips", clips_);
    }

    // The default clip, played by Play().
    const std::shared_ptr<AnimClip>& DefaultClip() const { return clip_; }
    void SetDefaultClip(std::shared_ptr<AnimClip> clip);
    // Adds a clip under a name (replacing a clip of that name).
    void AddClip(std::shared_ptr<AnimClip> clip, std::string name);
    // The state of the named clip, or null.
    ClipState* State(std::string_view name);
    int ClipCount();

    // Plays the default clip, or the named one, from its state's time; false when there is none.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name);

    // Poses the objects once at the time of every playing state, and records what it posed.
    void Sample();
    const std::vector<Pose>& LastSample() const { return lastSample_; }

    void OnActivated() override;
    void OnDeactivated() override;

private:
    void AdvanceFrame(float gameDelta) override;
    void BuildStates();
    bool Advance(ClipState& state, double step);

    std::shared_ptr<AnimClip> clip_;
    std::vector<std::shared_ptr<AnimClip>> clips_;
    std::vector<std::unique_ptr<ClipState>> states_;
    bool built_ = false;
    std::vector<Pose> lastSample_;
    AnimPose pose_;
    AnimationSystem* system_ = nullptr;
};

}  // namespace eng
