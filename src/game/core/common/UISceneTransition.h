#pragma once
// The game's cover for scene switches: in, it makes the loading panel from its template under
// this object, draws the bar's stop point and waits for the panel's transition in; out, it waits
// for the panel's transition out and destroys the panel. Out without a panel ends at once.
#include <memory>

#include "engine/Math.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "game/core/common/UIFullScreenTransition.h"
#include "kit/screens/QuibSceneTransitionBase.h"

namespace game {

class UISceneTransition : public kit::QuibSceneTransitionBase {
public:
    template <class V>
    void Fields(V& v) {
        v("_transitionPrefab", _transitionPrefab);
        v("_inProgressRange", _inProgressRange);
    }

    // The panel while a transition is shown, else null.
    // Owned by the world (made from the template here); null once gone.
    UIFullScreenTransition* Transition() const { return _transition.Get(); }
    void SetTransitionPrefab(std::shared_ptr<eng::ObjectTemplate> prefab) {
        _transitionPrefab = std::move(prefab);
    }
    void SetInProgressRange(eng::Vector2 range) { _inProgressRange = range; }

    eng::Routine TransitionInAsync() override;
    eng::Routine TransitionOutAsync() override;

private:
    std::shared_ptr<eng::ObjectTemplate> _transitionPrefab;
    eng::Ref<UIFullScreenTransition> _transition;
    eng::Vector2 _inProgressRange{0.3f, 0.7f};
};

}  // namespace game
