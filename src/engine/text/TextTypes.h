#pragma once
// How a UI text sits in its rect: the anchor of its block of lines, what happens to lines wider
// or more than the rect holds, and the settings a layout is made from.
#include <compare>

namespace eng {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// Wrap: lines break to fit the rect's width. Overflow: a line runs past the rect.
enum class HorizontalOverflow { Wrap = 0, Overflow = 1 };
// Truncate: lines that do not fit in the rect's height are not shown. Overflow: all are.
enum class VerticalOverflow { Truncate = 0, Overflow = 1 };

struct TextSettings {
    float fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Overflow;
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
    float lineSpacing = 1;  // times the font's line height, from one baseline to the next
    // The largest whole size from minSize to maxSize at which the text fits its rect, in place of
    // fontSize (minSize when none fits).
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;

    friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

}  // namespace eng
