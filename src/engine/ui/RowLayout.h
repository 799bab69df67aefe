#pragma once
// Places the active children of its object's rect side by side, left to right with spacing
// between, the whole row centred across the rect. A child with a text on it or below it is made
// as wide as that text drawn unwrapped, so that a word and a number next to each other read as
// one centred line whatever their lengths and languages; any other child keeps its width. It
// sets each child's horizontal anchors to the rect's centre and keeps its pivot, its height, its
// vertical anchors and position and its depth. While enabled it places them on every layout, so
// that a text changed since is measured anew. A spacing that is not finite places nothing.
#include "engine/ui/UiLayoutBehaviour.h"

namespace eng {

class RowLayout : public UiLayoutBehaviour {
public:
    template <class V>
    void Fields(V& v) {
        v("spacing", spacing_);
        Changed();
    }

    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);

    void Arrange(UiRect& rect) override;

private:
    float spacing_ = 0;
};

}  // namespace eng
