#pragma once
// The gesture types a scene's touch control arbitrates: one bit each, with masks combining them.
#include <cstdint>
#include <string>

namespace kit {

enum class PriorityTouchType : uint32_t {
    None = 0,
    Tap = 1,
    Drag = 2,
    Swipe = 4,
    Pinch = 256,
    TwoFingerDrag = 512,
    Twist = 1024,
    FingerDown = 65536,
    FingerUp = 131072,
    All_SingleGesture = 7,
    All_MultiGesture = 0x700,
    All_ContinuousGesture = 1794,
    All_Gesture = 1799,
    All_FingerEvent = 196608,
    All = 198407,
};

constexpr PriorityTouchType operator|(PriorityTouchType a, PriorityTouchType b) {
    return PriorityTouchType(uint32_t(a) | uint32_t(b));
}
constexpr PriorityTouchType operator&(PriorityTouchType a, PriorityTouchType b) {
    return PriorityTouchType(uint32_t(a) & uint32_t(b));
}
constexpr PriorityTouchType operator~(PriorityTouchType a) {
    return PriorityTouchType(~uint32_t(a));
}
constexpr PriorityTouchType& operator|=(PriorityTouchType& a, PriorityTouchType b) {
    return a = a | b;
}
constexpr PriorityTouchType& operator&=(PriorityTouchType& a, PriorityTouchType b) {
    return a = a & b;
}
// Whether the two share a bit.
constexpr bool Intersects(PriorityTouchType a, PriorityTouchType b) {
    return (uint32_t(a) & uint32_t(b)) != 0;
}

// The member's name, or the flags' names joined with ", ", or the number for unnamed bits.
std::string PriorityTouchTypeName(PriorityTouchType type);

}  // namespace kit
