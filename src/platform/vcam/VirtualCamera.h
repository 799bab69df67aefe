#pragma once
// A place to film from: the pose of its object (world position and rotation), a field of view
// and a priority. A Brain on the real camera follows the active one of highest priority; among
// equals, the one activated last.
#include "engine/Behaviour.h"

namespace vcam {

class VirtualCamera : public eng::Behaviour {
public:
    int priority = 10;
    // The whole vertical angle of view, in degrees.
    float fieldOfView = 60;

    template <class V>
    void Fields(V& v) {
        v("priority", priority);
        v("fieldOfView", fieldOfView);
    }

    // The active camera that a brain takes now, or null when none is active.
    // Owned by the world.
    [[nodiscard]] static VirtualCamera* Highest();

    void OnActivated() override;
    void OnDeactivated() override;

private:
    long activation_ = 0;  // rises with every activation, to break ties
};

}  // namespace vcam
