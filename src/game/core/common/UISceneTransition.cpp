/*
 * Turns the panel's callback-style transitions into routines that a scene switch can wait on. A
 * shared flag links the two sides: the panel's end action sets it and WaitForEnd polls it once a
 * frame. The panel made on the way in is kept until the way out has finished with it.
 */
#include "game/core/common/UISceneTransition.h"

#include <memory>

#include "engine/Console.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "kit/resources/QuibLoad.h"

namespace game {

namespace {

// Waits, frame by frame, for the panel's end action; a panel destroyed meanwhile ends the wait.
eng::Routine WaitForEnd(std::shared_ptr<bool> ended, eng::Ref<UIFullScreenTransition> panel) {
    while (!*ended && panel) co_yield eng::NextFrame{};
}

}  // namespace

eng::Routine UISceneTransition::TransitionInAsync() {
    // A panel that is still alive is used again instead of a second one being made.
    if (!_transition) {
        eng::SceneObject* panel = kit::QuibLoad::Instantiate(_transitionPrefab.get(), Owner(),
                                                             kit::QuibLoad::TransStayOption::Local);
        _transition = panel ? panel->GetComponent<UIFullScreenTransition>() : nullptr;
        if (!_transition) {
            eng::Console::LogError(
                "UISceneTransition->TransitionInAsync: the transition prefab has NO "
                "UIFullScreenTransition!");
            if (panel) eng::SceneObject::Destroy(panel);
            co_return;
        }
    }
    // Set before TransitionIn, which reads the stop point when its fade ends.
    _transition->SetInProgress(eng::Random::Range(_inProgressRange.x, _inProgressRange.y));
    // Shared by the end action and the wait, so it stays valid whichever of them goes first. If
    // the action runs at once, the wait ends without a frame passing.
    auto ended = std::make_shared<bool>(false);
    _transition->TransitionIn([ended] { *ended = true; });
    co_yield WaitForEnd(ended, _transition);
}

eng::Routine UISceneTransition::TransitionOutAsync() {
    if (!_transition) co_return;
    auto ended = std::make_shared<bool>(false);
    _transition->TransitionOut([ended] { *ended = true; });
    co_yield WaitForEnd(ended, _transition);
    // The panel may have been destroyed during the wait.
    if (_transition) eng::SceneObject::Destroy(_transition->Owner());
    _transition.Reset();
}

}  // namespace game
