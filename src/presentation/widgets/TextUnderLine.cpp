#include "presentation/widgets/TextUnderLine.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace presentation {

void TextUnderLine::OnCreated() { originText = GetComponent<eng::Text>(); }

void TextUnderLine::OnStarted() {
    eng::Text* origin = originText.Get();
    eng::Text* underline = underlineText.Get();
    if (!origin || !underline) return;
    if (auto* rect = underline->GetComponent<eng::UiRect>()) {
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetAnchoredPosition({0, 0});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    underline->text = "_";
    const float underscoreWidth = underline->PreferredWidth();
    if (!(underscoreWidth > 0)) return;  // nothing to measure by: the one underscore stays
    // nearbyint rounds halves to the even neighbour under the default rounding mode.
    const double count = std::nearbyint(origin->PreferredWidth() / underscoreWidth);
    if (std::isfinite(count) && count > 0) underline->text.append(static_cast<size_t>(count), '_');
}

}  // namespace presentation
