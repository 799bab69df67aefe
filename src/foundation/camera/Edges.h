#pragma once
// The edges of a scene for a camera to stay within: the x of left and right and the y of top and
// bottom bound it; each point's z is the depth at which the view is measured against that edge.
#include "engine/Math.h"

namespace foundation {

struct Edges {
    eng::Vector3 left;
    eng::Vector3 right;
    eng::Vector3 top;
    eng::Vector3 bottom;

    template <class V>
    void Fields(V& v) {
        v("left", left);
        v("right", right);
        v("top", top);
        v("bottom", bottom);
    }
};

}  // namespace foundation
