/*
 * Works out whether the system is emitting or alive from the game time of the last Play and Stop,
 * with no update per frame. Play and Stop pass false to the children, so a child doesn't walk its
 * own children again.
 */
#include "engine/gfx/ParticleSystem.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace eng {

void ParticleSystem::OnStarted() {
    // A Play made before the start stands; its start time is not reset.
    if (playOnAwake && !played_) Play(false);
}

std::vector<ParticleSystem*> ParticleSystem::Children() const {
    std::vector<ParticleSystem*> found = Owner()->GetComponentsInChildren<ParticleSystem>();
    std::erase(found, this);
    return found;
}

void ParticleSystem::Play(bool withChildren) {
    played_ = true;
    stopped_ = false;
    playTime_ = Time::GameTime();
    if (withChildren) {
        for (ParticleSystem* child : Children()) child->Play(false);
    }
}

void ParticleSystem::Stop(bool withChildren) {
    // A system that has run out keeps its natural end. With duration 5 and lifetime 5, played at
    // 10, a Stop at 12 ends it at 17, but one at 16 leaves 20.
    if (played_ && !stopped_ && IsPlaying()) {
        stopped_ = true;
        stopTime_ = Time::GameTime();
    }
    if (withChildren) {
        for (ParticleSystem* child : Children()) child->Stop(false);
    }
}

bool ParticleSystem::IsPlaying() const {
    if (!played_ || stopped_) return false;
    return loop || Time::GameTime() < playTime_ + duration;
}

bool ParticleSystem::AliveSelf() const {
    if (!played_) return false;
    const double now = Time::GameTime();
    if (stopped_) return now < stopTime_ + startLifetime;
    return loop || now < playTime_ + duration + startLifetime;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (AliveSelf()) return true;
    if (!withChildren) return false;
    const auto children = Children();
    return std::any_of(children.begin(), children.end(),
                       [](ParticleSystem* c) { return c->AliveSelf(); });
}

}  // namespace eng
