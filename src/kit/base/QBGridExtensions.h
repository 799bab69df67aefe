#pragma once
// A grid layout's padding, cell size and spacing as one record.
#include "engine/Math.h"
#include "engine/ui/GridLayout.h"

namespace kit {

struct GridInfo {
    eng::UiPadding padding;
    eng::Vector2 cellSize;
    eng::Vector2 spacing;

    template <class V>
    void Fields(V& v) {
        v("padding", padding);
        v("cellSize", cellSize);
        v("spacing", spacing);
    }
};

class QBGridExtensions {
public:
    static void SetInfo(eng::GridLayout& grid, const GridInfo& gridInfo) {
        grid.SetPadding(gridInfo.padding);
        grid.SetCellSize(gridInfo.cellSize);
        grid.SetSpacing(gridInfo.spacing);
    }
};

}  // namespace kit
