#pragma once
// How the overlay GUI lays out a piece of text: font size, text colour, alignment and padding.
// A skin holds the styles each kind of control starts from; code copies one and changes it.
#include <string_view>

#include "engine/Math.h"
#include "engine/text/TextTypes.h"

namespace eng {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    friend bool operator==(RectOffset, RectOffset) = default;
};

struct GuiStyle {
    int fontSize = 14;
    Color textColor = Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;
    RectOffset padding;

    // The size the text needs, measured as UI texts are (unwrapped), plus the padding.
    [[nodiscard]] Vector2 CalcSize(std::string_view text) const;
    friend bool operator==(const GuiStyle&, const GuiStyle&) = default;
};

struct GuiSkin {
    GuiStyle label;
    GuiStyle box{14, Color::White(), TextAnchor::UpperCenter, {4, 4, 4, 4}};
    GuiStyle window{14, Color::White(), TextAnchor::UpperCenter, {8, 8, 20, 8}};
};

}  // namespace eng
