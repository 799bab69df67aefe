/*
 * Builds a one-line text of a type's priorities; the low part appears only when a list is set, so
 * an empty list still prints "low [0]".
 */
#include "kit/touch/TouchPriorityConfigData.h"

namespace kit {

std::string TouchPriorityConfigData::ToString() const {
    std::string text = PriorityTouchTypeName(TouchType) + ": high [" +
                       PriorityTouchTypeName(HighPriorityTouchTypes) + "]";
    if (LowPriorityTouchTypes) {
        text += ", low [" + std::to_string(LowPriorityTouchTypes->size()) + "]: ";
        for (PriorityTouchType low : *LowPriorityTouchTypes)
            text += PriorityTouchTypeName(low) + ", ";
    }
    return text;
}

}  // namespace kit
