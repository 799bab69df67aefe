/*
 * Places the highlight area and fits the upper blocker between it and the window's top.
 */
#include "kit/guides/QBGuideArea.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/UiRect.h"
#include "kit/base/QuibTransformExtensions.h"
#include "kit/tools/QBTool.h"

namespace kit {

void QBGuideArea::SetArea(eng::Vector3 pos, eng::Vector2 size) {
    Owner()->GetTransform().SetLocalPosition(pos);
    if (!Collider_Up) return;
    const eng::Vector2 window = QBTool::GetWindowSize();
    // The area's top edge, measured from the bottom of the window.
    const float top = pos.y + size.y / 2 + window.y / 2;
    // With a window 1000 high, pos.y 100 and size.y 200, top is 700, above is 300 and the
    // blocker's local y is 250.
    const float above = window.y - top;
    Collider_Up->SetSizeDelta({window.x, above});
    QuibTransformExtensions::SetLocal_Y(Collider_Up->GetTransform(), (size.y + above) / 2);
}

}  // namespace kit
