#include "foundation/extensions/RectTransformExtensions.h"

#include <stdexcept>

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace foundation::RectTransformExtensions {

namespace {

eng::UiRect& Required(eng::UiRect* rect) {
    if (!rect) throw std::invalid_argument("a UI rect is needed");
    return *rect;
}

}  // namespace

eng::Vector2 GetSize(eng::UiRect* rect) {
    eng::UiRect& r = Required(rect);
    // A size set a moment ago must count, so the rect is laid out anew when it changed.
    if (eng::Canvas* canvas = eng::Canvas::RootOf(*r.Owner())) canvas->Layout();
    if (!r.HasValidRect()) return r.SizeDelta();
    const eng::Rect laidOut = r.GetRect();
    return {laidOut.width, laidOut.height};
}

float GetWidth(eng::UiRect* rect) { return GetSize(rect).x; }

float GetHeight(eng::UiRect* rect) { return GetSize(rect).y; }

void SetSize(eng::UiRect* rect, eng::Vector2 size) {
    eng::UiRect& r = Required(rect);
    const eng::Vector2 d = size - GetSize(rect);
    const eng::Vector2 p = r.Pivot();
    const eng::Vector2 offsetMin = r.OffsetMin();
    const eng::Vector2 offsetMax = r.OffsetMax();
    r.SetOffsetMin({offsetMin.x - d.x * p.x, offsetMin.y - d.y * p.y});
    r.SetOffsetMax({offsetMax.x + d.x * (1 - p.x), offsetMax.y + d.y * (1 - p.y)});
}

void SetWidth(eng::UiRect* rect, float width) { SetSize(rect, {width, GetHeight(rect)}); }

void SetHeight(eng::UiRect* rect, float height) { SetSize(rect, {GetWidth(rect), height}); }

}  // namespace foundation::RectTransformExtensions
