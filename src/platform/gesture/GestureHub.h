#pragma once
// Runs the active gesture components once a frame in the Gestures phase (after the UI pointer
// events, before Tick), in their creation order. One per engine, made on first use.
#include <vector>

#include "engine/Ref.h"

namespace eng {
class Engine;
}

namespace gest {

class GestureComponent;

class GestureHub {
public:
    explicit GestureHub(eng::Engine& engine);
    // The running engine's.
    static GestureHub& Current();

    void Add(GestureComponent& component);
    // Safe while the hub runs: a removed component is not run again.
    void Remove(GestureComponent& component);

private:
    void Run();

    std::vector<eng::Ref<GestureComponent>> members_;  // by creation order
};

}  // namespace gest
