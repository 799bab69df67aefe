#pragma once
// Advances every active animator and clip player once a frame, in the Animators phase of the
// frame (step 7), by the game's frame time. Components join while they are active.
#include <vector>

namespace eng {

class Engine;

// Something the animation system advances.
class Animated {
public:
    virtual void AdvanceFrame(float gameDelta) = 0;

protected:
    ~Animated() = default;
};

class AnimationSystem {
public:
    explicit AnimationSystem(Engine& engine);
    // The running engine's; made on first use.
    static AnimationSystem& Current();

    void Add(Animated& item);
    // Safe while the system advances: a removed item is not advanced again.
    void Remove(Animated& item);

private:
    void Advance();

    std::vector<Animated*> items_;
    int advancing_ = 0;
};

}  // namespace eng
