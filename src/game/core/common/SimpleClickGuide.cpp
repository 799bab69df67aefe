#include "game/core/common/SimpleClickGuide.h"

#include "engine/ui/Canvas.h"
#include "kit/resources/QuibLoad.h"

namespace game {

SimpleClickGuide* SimpleClickGuide::Create(eng::SceneObject* parent) {
    return kit::QuibLoad::Instantiate<SimpleClickGuide>(TEMPLATE_PATH, parent,
                                                        kit::QuibLoad::TransStayOption::Non);
}

void SimpleClickGuide::Show(float delayTime) {
    _isShowing = true;
    if (!_entity) return;
    _entity->SetStartDelay(delayTime);
    _entity->Owner()->SetActive(true);
}

void SimpleClickGuide::Show(eng::Vector3 worldPos, float delayTime) {
    if (_entity) {
        // The hand keeps to its canvas' plane, which the canvas finds when it is laid out.
        if (eng::Canvas* canvas = eng::Canvas::RootOf(*Owner())) canvas->Layout();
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
    if (!_isShowing) Hide();
}

}  // namespace game
