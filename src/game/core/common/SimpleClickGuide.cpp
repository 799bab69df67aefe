/*
 * Shows and hides the tapping hand by switching the hand's own object, while this component's
 * object stays as it is. _isShowing keeps the last request, which the start callback consults.
 */
#include "game/core/common/SimpleClickGuide.h"

#include "engine/ui/Canvas.h"
#include "kit/resources/QuibLoad.h"

namespace game {

SimpleClickGuide* SimpleClickGuide::Create(eng::SceneObject* parent) {
    SimpleClickGuide* guide = kit::QuibLoad::Instantiate<SimpleClickGuide>(
        TEMPLATE_PATH, parent, kit::QuibLoad::TransStayOption::Non);
    // Laid out at once, so that the hand stands on its canvas' plane when it is first placed.
    if (guide) {
        if (eng::Canvas* canvas = eng::Canvas::RootOf(*guide->Owner())) canvas->Layout();
    }
    return guide;
}

void SimpleClickGuide::Show(float delayTime) {
    _isShowing = true;
    if (!_entity) return;
    // Set while the hand may still be inactive, so the delay is in place when activation begins.
    _entity->SetStartDelay(delayTime);
    _entity->Owner()->SetActive(true);
}

void SimpleClickGuide::Show(eng::Vector3 worldPos, float delayTime) {
    if (_entity) {
        eng::Transform& hand = _entity->Owner()->GetTransform();
        const eng::Vector3 at = hand.Position();
        hand.SetPosition({worldPos.x, worldPos.y, at.z});
    }
    Show(delayTime);
}

void SimpleClickGuide::Hide() {
    _isShowing = false;
    if (_entity) _entity->Owner()->SetActive(false);
}

void SimpleClickGuide::OnStarted() {
    // Show may come before the start callback; hiding without this check would undo it.
    if (!_isShowing) Hide();
}

}  // namespace game
