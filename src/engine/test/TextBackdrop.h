#pragma once
// Whether labels can be read against what lies behind them, judged on the objects as authored
// (AuthoredContent.h): a label's colour against the nearest image beneath it in drawing order,
// the image's colour times its picture's average colour. A text must reach 3:1, the contrast that
// large type needs to be read.
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace eng::test {

constexpr float kReadableContrast = 3;

// The contrast ratio of two colours from their relative luminance (sRGB), 1 to 21; alpha is not
// looked at.
[[nodiscard]] float ContrastRatio(Color a, Color b);

// The colour a text is drawn over: an earlier sibling of it or of one of its ancestors whose
// image's rect holds the text's centre, or an ancestor's image, whichever comes first going back
// in drawing order. An image that is mostly see-through (under half opaque, its picture's alpha
// counted) or hidden by its mask is looked through. None when nothing authored lies beneath: the
// 3-D scene, or a picture the game makes at run time.
[[nodiscard]] std::optional<Color> Backdrop(const Text& text);

// A problem for each visible text under the roots that reads at less than 3:1 against its
// backdrop, naming the file and the object.
void CheckTextContrast(const std::string& file, const std::vector<SceneObject*>& roots,
                       std::vector<std::string>& problems);

}  // namespace eng::test
