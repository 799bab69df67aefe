/*
 * Writes a row's fans number into its label and fits the label to the text, so the right edge
 * stays put however many digits the number has.
 */
#include "game/contest/season/RankFansView.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "foundation/extensions/RectTransformExtensions.h"
#include "kit/base/QBPosition.h"

namespace game {

namespace {
// The label's right edge in the row.
constexpr float kRightEdge = 82 + 9.680672f;
}  // namespace

void RankFansView::SetFans() {
    eng::Text* text = m_Text.Get();
    if (!text) return;
    text->text = std::to_string(fans);
    const float width = text->PreferredWidth();
    if (auto* rect = text->Owner()->GetComponent<eng::UiRect>())
        foundation::RectTransformExtensions::SetWidth(rect, width);
    // A text 40 wide gives a local x of about 51.68.
    kit::QBPosition::SetLocal_X(Owner()->GetTransform(), kRightEdge - width);
}

}  // namespace game
