/*
 * Checks each index before a point is read or written, and works out the box around the line.
 */
#include "engine/gfx/LineRenderer.h"

#include <string>

#include "engine/Console.h"
#include "engine/Transform.h"

namespace eng {

bool LineRenderer::Check(int index) const {
    if (index >= 0 && index < PositionCount()) return true;
    Console::LogError("LineRenderer '" + Name() + "': no position " + std::to_string(index));
    return false;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return Check(index) ? positions_[static_cast<size_t>(index)] : Vector3{};
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (Check(index)) positions_[static_cast<size_t>(index)] = position;
}

Bounds LineRenderer::LocalBounds() const {
    // With no points, the box shrinks to the object's own place: its position in world space, or
    // zero in its own space.
    if (positions_.empty()) return {useWorldSpace ? GetTransform().Position() : Vector3{}, {}};
    Bounds bounds{positions_.front(), {}};
    for (const Vector3& p : positions_) bounds.Encapsulate(p);
    return bounds;
}

}  // namespace eng
