#pragma once
// Reading and changing the size of a UI rect. The size is that of the rect as laid out now (its
// canvas lays it out first); a rect under no canvas counts its size delta as its size. A missing
// rect fails the call (std::invalid_argument).
#include "engine/Math.h"

namespace eng {
class UiRect;
}

namespace foundation::RectTransformExtensions {

[[nodiscard]] eng::Vector2 GetSize(eng::UiRect* rect);
[[nodiscard]] float GetWidth(eng::UiRect* rect);
[[nodiscard]] float GetHeight(eng::UiRect* rect);
// Resizes around the pivot: the pivot stays where it is and the anchors are kept.
void SetSize(eng::UiRect* rect, eng::Vector2 size);
void SetWidth(eng::UiRect* rect, float width);
void SetHeight(eng::UiRect* rect, float height);

}  // namespace foundation::RectTransformExtensions
