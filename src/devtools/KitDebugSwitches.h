#pragma once
// The studio kit's debug switches for its own widgets (the on-screen log list, the frame-rate
// window). They are off in every build; the widgets read them here so that a switched-off widget
// makes nothing.
namespace devtools {

struct KitDebugSwitches {
    static constexpr bool IsDebugLogEnabled() { return false; }
    static constexpr bool IsFPSHudEnabled() { return false; }
};

}  // namespace devtools
