/*
 * Turns a touch type into text from one table, first as an exact member and otherwise bit by bit.
 */
#include "kit/touch/PriorityTouchType.h"

#include <array>
#include <utility>

namespace kit {
namespace {

constexpr std::array<std::pair<PriorityTouchType, const char*>, 15> kNames{{
    {PriorityTouchType::None, "None"},
    {PriorityTouchType::Tap, "Tap"},
    {PriorityTouchType::Drag, "Drag"},
    {PriorityTouchType::Swipe, "Swipe"},
    {PriorityTouchType::Pinch, "Pinch"},
    {PriorityTouchType::TwoFingerDrag, "TwoFingerDrag"},
    {PriorityTouchType::Twist, "Twist"},
    {PriorityTouchType::FingerDown, "FingerDown"},
    {PriorityTouchType::FingerUp, "FingerUp"},
    {PriorityTouchType::All_SingleGesture, "All_SingleGesture"},
    {PriorityTouchType::All_MultiGesture, "All_MultiGesture"},
    {PriorityTouchType::All_ContinuousGesture, "All_ContinuousGesture"},
    {PriorityTouchType::All_Gesture, "All_Gesture"},
    {PriorityTouchType::All_FingerEvent, "All_FingerEvent"},
    {PriorityTouchType::All, "All"},
}};

}  // namespace

// Exact matches come first, so 7 gives "All_SingleGesture" and not its three parts. A value of 265
// is no member: it yields Tap (1) and Pinch (256), leaves 8, and reads "Tap, Pinch, 8". Zero
// matches None, so the text is never empty.
std::string PriorityTouchTypeName(PriorityTouchType type) {
    for (const auto& [value, name] : kNames)
        if (value == type) return name;
    // Not a member: its single named bits, then whatever is left as a number.
    std::string text;
    uint32_t rest = uint32_t(type);
    for (const auto& [value, name] : kNames) {
        const uint32_t bits = uint32_t(value);
        // Skips None, then masks, since bits & (bits - 1) is zero only for a single bit (7 & 6 is
        // 6), then bits the value lacks.
        if (bits == 0 || (bits & (bits - 1)) != 0 || (rest & bits) == 0) continue;
        text += (text.empty() ? "" : ", ") + std::string(name);
        rest &= ~bits;
    }
    if (rest != 0) text += (text.empty() ? "" : ", ") + std::to_string(rest);
    return text;
}

}  // namespace kit
