#pragma once
// Plays a clip, silently: a play lasts the clip's length in unscaled time (so it also ends while
// the game's time scale is 0), unless it loops. Nothing runs per frame; IsPlaying reads the clock.
// A paused play holds its position until it is resumed; a source without a clip never plays.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace eng {

class AudioSource : public Behaviour {
public:
    template <class V>
    void Fields(V& v) {
        v("clip", clip_);
        v("loop", loop_);
        v("mute", mute_);
        v("playOnCreation", playOnCreation_);
    }

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // Another clip stops the play.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool Loop() const { return loop_; }
    // A play that stops looping ends at the end of the loop it is in.
    void SetLoop(bool loop);
    bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool PlayOnCreation() const { return playOnCreation_; }
    void SetPlayOnCreation(bool play) { playOnCreation_ = play; }
    const std::shared_ptr<AudioMixerGroup>& OutputGroup() const { return outputGroup_; }
    void SetOutputGroup(std::shared_ptr<AudioMixerGroup> group) { outputGroup_ = std::move(group); }

    // From the start; a play under way starts again.
    void Play();
    void Stop();
    // Only a play under way pauses; Resume goes on from where it paused.
    void Pause();
    void Resume();
    // False while paused, and once a play that does not loop has lasted its clip's length.
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    // Seconds into the clip.
    float Time() const;

    void OnCreated() override;

private:
    double Elapsed() const;

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnCreation_ = false;
    std::shared_ptr<AudioMixerGroup> outputGroup_;
    bool started_ = false;
    bool paused_ = false;
    double startTime_ = 0;  // unscaled time the play started, moved on by pauses
    double pausedAt_ = 0;   // elapsed seconds when paused
};

}  // namespace eng
