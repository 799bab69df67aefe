#pragma once
// One hold on the main controller's touch switch (through the QuibMainHolder). Touch stays off
// while any hold lives, whatever SetTouchEnable says meanwhile; giving a hold back (Release, or its
// destruction) ends that hold only, so a screen torn down in the middle of a scene switch cannot
// turn touch on under it.
#include "engine/Ref.h"

namespace kit {

class QuibModuleContainer;

class TouchOffHold {
public:
    // Holds nothing.
    TouchOffHold() = default;
    // Takes touch off through the current main controller; holds nothing without one.
    [[nodiscard]] static TouchOffHold Take();

    TouchOffHold(TouchOffHold&& other) noexcept;
    TouchOffHold& operator=(TouchOffHold&& other) noexcept;
    TouchOffHold(const TouchOffHold&) = delete;
    TouchOffHold& operator=(const TouchOffHold&) = delete;
    ~TouchOffHold() { Release(); }

    // Gives this hold back; nothing when it holds nothing (also when repeated).
    void Release();
    [[nodiscard]] bool Holds() const { return token_ != 0; }

private:
    TouchOffHold(QuibModuleContainer& controller, int token);

    eng::Ref<QuibModuleContainer> controller_;
    int token_ = 0;
};

}  // namespace kit
