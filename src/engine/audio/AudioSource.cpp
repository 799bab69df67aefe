/*
 * Works out playback from a start time and the unscaled clock, so no frame update is needed. Play,
 * Resume and SetLoop set the start time, and Elapsed derives the position from it unless a pause
 * has frozen it.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/Time.h"

namespace eng {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    if (loop_ && !loop && IsPlaying() && clip_->Length() > 0) {
        // Drops the finished rounds: 5 seconds into a 2 second clip becomes 1, leaving 1 second to
        // play. Otherwise the play would end at once.
        const double position = std::fmod(Elapsed(), clip_->Length());
        startTime_ = Time::UnscaledSeconds() - position;
        if (paused_) pausedAt_ = position;
    }
    loop_ = loop;
}

void AudioSource::Play() {
    if (!clip_) return;
    started_ = true;
    paused_ = false;
    startTime_ = Time::UnscaledSeconds();
}

void AudioSource::Stop() {
    started_ = false;
    paused_ = false;
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    // Read before paused_ is set, since Elapsed returns pausedAt_ from then on.
    pausedAt_ = Elapsed();
    paused_ = true;
}

void AudioSource::Resume() {
    if (!paused_) return;
    paused_ = false;
    startTime_ = Time::UnscaledSeconds() - pausedAt_;
}

double AudioSource::Elapsed() const {
    return paused_ ? pausedAt_ : Time::UnscaledSeconds() - startTime_;
}

bool AudioSource::IsPlaying() const {
    if (!started_ || paused_ || !clip_) return false;
    // A looping play counts as playing even when its clip has length 0.
    return loop_ || Elapsed() < clip_->Length();
}

float AudioSource::Time() const {
    if (!started_ || !clip_) return 0;
    const double length = clip_->Length();
    if (length <= 0) return 0;
    const double elapsed = Elapsed();
    return static_cast<float>(loop_ ? std::fmod(elapsed, length) : std::min(elapsed, length));
}

void AudioSource::OnCreated() {
    if (playOnCreation_) Play();
}

}  // namespace eng
