#pragma once
// How the overlay GUI lays out a piece of text: font size, text colour, alignment and padding.
// A skin holds the styles each kind of control starts from; code copies one and changes it.
#include <string_view>

#include "engine/Math.h"

namespace eng {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    friend bool operator==(RectOffset, RectOffset) = default;
};

struct GuiStyle {
    int fontSize = 14;
    Color textColor = Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;
    RectOffset padding;

    // The size the text needs: its width by the UI's text rule, one font size of height per line,
    // plus the padding.
    [[nodiscard]] Vector2 CalcSize(std::string_view text) const;
    friend bool operator==(const GuiStyle&, const GuiStyle&) = default;
};

struct GuiSkin {
    GuiStyle label;
    GuiStyle box{14, Color::White(), TextAnchor::UpperCenter, {4, 4, 4, 4}};
    GuiStyle window{14, Color::White(), TextAnchor::UpperCenter, {8, 8, 20, 8}};
};

}  // namespace eng
