#pragma once
// The direction a drag on a scroll list's item took: the one that lifts the item out, the one
// that scrolls the list, or none yet. The numbers are stored with objects: keep them.
namespace kit {

enum class DragMoveType : int { Both = 0, Horizontal = 1, Vertical = 2, None = 3 };

}  // namespace kit
