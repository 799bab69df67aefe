/*
 * Keeps the active virtual cameras in an engine subsystem, where activation adds and deactivation
 * removes them, and finds the winner by scanning that list.
 */
#include "platform/vcam/VirtualCamera.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"

namespace vcam {

namespace {

// The running engine's active virtual cameras.
struct ActiveCameras {
    explicit ActiveCameras(eng::Engine&) {}
    std::vector<VirtualCamera*> cameras;
    long activations = 0;
};

ActiveCameras& Active() { return eng::Engine::Current().Subsystem<ActiveCameras>(); }

}  // namespace

void VirtualCamera::OnActivated() {
    ActiveCameras& active = Active();
    // Each activation takes a fresh number, so switching a camera off and on makes it win ties
    // again.
    activation_ = ++active.activations;
    active.cameras.push_back(this);
}

void VirtualCamera::OnDeactivated() { std::erase(Active().cameras, this); }

VirtualCamera* VirtualCamera::Highest() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : Active().cameras) {
        // Priorities 10, 20, 20 with activations 3, 1, 2 pick the third camera: 20 beats 10, then
        // 2 beats 1.
        if (!best || camera->priority > best->priority ||
            (camera->priority == best->priority && camera->activation_ > best->activation_)) {
            best = camera;
        }
    }
    return best;
}

}  // namespace vcam
