/*
 * Applies anchorPos to the UI rectangle, directly on the first Tick and later through the
 * subscription on the detectable value. SetUIAnchorPos writes both the field and that value, since
 * the next Tick would otherwise put the old field back.
 */
#include "kit/ui/QuibUIAnchor.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace kit {

AnchorPos QuibUIAnchor::UIAnchorPos() const {
    return m_DetectableAnchorPos ? m_DetectableAnchorPos->Value() : anchorPos;
}

void QuibUIAnchor::SetUIAnchorPos(AnchorPos pos) {
    anchorPos = pos;
    if (m_DetectableAnchorPos) m_DetectableAnchorPos->SetValue(pos);
}

void QuibUIAnchor::Tick() {
    if (!m_DetectableAnchorPos) {
        Apply(anchorPos);
        m_DetectableAnchorPos = std::make_unique<QuibDetectableValue<AnchorPos>>(anchorPos);
        m_DetectableAnchorPos->onValueChanged.Subscribe([this](AnchorPos pos) { Apply(pos); });
        return;
    }
    m_DetectableAnchorPos->SetValue(anchorPos);
}

void QuibUIAnchor::Apply(AnchorPos pos) {
    eng::UiRect* rect = eng::UiRect::Of(*Owner());
    if (!rect) return;
    const int code = static_cast<int>(pos);
    eng::Vector2 point{0.5f, 0.5f};
    if (code >= 1 && code <= 9) {
        // Codes run row by row from the top: 6 gives column 2 and row 1, hence the point (1, 0.5).
        // A code outside 1 to 9 keeps the centre.
        const int column = (code - 1) % 3;
        const int row = (code - 1) / 3;
        point.x = column == 0 ? 0.0f : column == 2 ? 1.0f : 0.5f;
        // The y axis points up, so the top row is 1.
        point.y = row == 0 ? 1.0f : row == 2 ? 0.0f : 0.5f;
    }
    rect->SetAnchorMin(point);
    rect->SetAnchorMax(point);
    rect->SetSizeDelta({0, 0});
    Owner()->SetName("Anchor_" + std::string(EnumMemberName(pos)));
}

}  // namespace kit
