#include "kit/tools/QBGuideArea.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "kit/tools/QuibTransformExtensions.h"

namespace kit {

namespace {

// The size of the first canvas's rectangle in the loaded scenes, laid out for the current
// screen; zero without one.
eng::Vector2 WindowSize() {
    eng::Canvas* canvas = eng::World::Current().FindObjectOfType<eng::Canvas>();
    const eng::UiRect* rect = canvas ? canvas->Owner()->GetComponent<eng::UiRect>() : nullptr;
    if (!rect) return {};
    canvas->Layout();
    const eng::Rect r = rect->GetRect();
    return {r.width, r.height};
}

}  // namespace

void QBGuideArea::SetArea(eng::Vector3 pos, eng::Vector2 size) {
    Owner()->GetTransform().SetLocalPosition(pos);
    if (!Collider_Up) return;
    const eng::Vector2 window = WindowSize();
    // The area's top edge, measured from the bottom of the window.
    const float top = pos.y + size.y / 2 + window.y / 2;
    const float above = window.y - top;
    Collider_Up->SetSizeDelta({window.x, above});
    QuibTransformExtensions::SetLocal_Y(Collider_Up->GetTransform(), (size.y + above) / 2);
}

}  // namespace kit
