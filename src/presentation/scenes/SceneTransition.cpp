/*
 * Drives a scene switch as two routines that advance once per frame and share the stage, the
 * progress value and the done flags. Activation starts the out routine; the level-loaded hook
 * moves the stage on and starts the in routine, stopping the out routine first if it has not
 * finished. Each phase raises its public event and then calls the matching virtual hook, at its
 * start and again at its end. Other code waits on a phase through routines that poll the done
 * flags.
 */
#include "presentation/scenes/SceneTransition.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "foundation/log/CoreLogger.h"
#include "foundation/log/Debugger.h"
#include "foundation/text/Format.h"
#include "meta/Registry.h"

namespace presentation {

using foundation::CoreLogger;
using foundation::Format;

namespace {
constexpr const char* kModule = "SceneManager";
}

// The lookup uses the object's dynamic type, so a subclass gets its own registered name; a type
// missing from the registry falls back to "SceneTransition".
std::string SceneTransition::ClassName(const eng::Component& component) {
    const meta::TypeInfo* info = meta::Registry::Global().Find(typeid(component));
    return info ? info->ShortName() : std::string("SceneTransition");
}

void SceneTransition::OnCreated() {
    if (transitionName.empty()) transitionName = ClassName(*this);
}

void SceneTransition::OnActivate() {
    foundation::Debugger::Assert(_stage == Stage::Inactive, "Activated twice!");
    _now = eng::Time::GameTime();
    CoreLogger::LogDebug(kModule, [&] { return Format("{0} activated!", Owner()->Name()); });
    // A root of its own from here on, so a load that cuts the out-phase short does not take the
    // transition with the old scene.
    Owner()->DontDestroyOnLoad();
    _stage = Stage::Out;
    transitionOut_ = StartRoutine(TransitionOut());
}

eng::Routine SceneTransition::TransitionOut() {
    CoreLogger::LogInfo(kModule, "starting transition out...");
    StartTransitionOut.Raise(*this);
    OnStartTransitionOut();
    _transitionStartTime = eng::Time::GameTime();
    float elapsed = 0;
    // The stage is tested as well as the time, so a stage change ends the loop early. With a
    // duration of 0 the body never runs: progress stays as it was and the end events follow in the
    // same step.
    while (elapsed < transitionOutMinimalDuration && _stage == Stage::Out) {
        HandleOut(elapsed);
        co_yield eng::NextFrame{};
        _now = eng::Time::GameTime();
        elapsed = _now - _transitionStartTime;
    }
    CoreLogger::LogInfo(kModule, _stage == Stage::Out
                                     ? "breaking from transition out - timeout..."
                                     : "breaking from transition out - stage changed...");
    _stage = Stage::Limbo;
    CoreLogger::LogInfo(kModule, "ending transition out...");
    EndTransitionOut.Raise(*this);
    OnEndTransitionOut();
    CoreLogger::LogInfo(kModule, "transition out ended");
    Owner()->DontDestroyOnLoad();
    // Set after the end events, so waiters resume only once the handlers have run. From here on a
    // level load no longer stops this routine, which still has to set _done on the next frame.
    _outDone = true;
    co_yield eng::NextFrame{};
    _done = true;
}

void SceneTransition::OnLevelLoaded(int) {
    CoreLogger::LogInfo(kModule,
                        "Received Level Loaded event - stopping fade out if still running");
    // A load that comes before activation concerns a transition that is not running, so it is
    // ignored.
    if (_stage == Stage::Inactive) return;
    _stage = Stage::In;
    if (!_outDone) {
        StopRoutine(transitionOut_);
        // The stopped routine can no longer set this flag itself; without this line a
        // WaitForFadeout routine would keep waiting while the transition lives.
        _outDone = true;
    }
    StartRoutine(TransitionIn());
}

eng::Routine SceneTransition::TransitionIn() {
    CoreLogger::LogInfo(kModule, "staring transition in...");
    StartTransitionIn.Raise(*this);
    OnStartTransitionIn();
    CoreLogger::LogInfo(kModule, "transition in started");
    _transitionStartTime = eng::Time::GameTime();
    float elapsed = 0;
    while (elapsed < transitionInMinimalDuration) {
        HandleIn(elapsed);
        co_yield eng::NextFrame{};
        _now = eng::Time::GameTime();
        elapsed = _now - _transitionStartTime;
    }
    _stage = Stage::Done;
    CoreLogger::LogInfo(kModule, "ending transition in...");
    EndTransitionIn.Raise(*this);
    OnEndTransitionIn();
    CoreLogger::LogInfo(kModule, "transition in ended");
    // Raised a frame before the object is destroyed, after the end handlers have run.
    _inDone = true;
    co_yield eng::NextFrame{};
    eng::SceneObject::Destroy(Owner());
}

void SceneTransition::HandleOut(float elapsed) {
    // The caller's loop enters only while elapsed is below the duration, so the divisor is above 0
    // here. With a duration of 2, an elapsed time of 0.5 gives 0.25.
    _progress = std::clamp(elapsed / transitionOutMinimalDuration, 0.0f, 1.0f);
}

void SceneTransition::HandleIn(float elapsed) {
    // Starts from 1 even when the out-phase was cut short. With the default duration of 3, an
    // elapsed time of 0.75 gives 0.75 and 2.25 gives 0.25.
    _progress = std::clamp(1 - elapsed / transitionInMinimalDuration, 0.0f, 1.0f);
}

kernel::RoutineMaker SceneTransition::WaitForFadeout() {
    return [self = eng::Ref<SceneTransition>(this)] {
        return WaitFor(self, &SceneTransition::_outDone);
    };
}

kernel::RoutineMaker SceneTransition::WaitForFadein() {
    return [self = eng::Ref<SceneTransition>(this)] {
        return WaitFor(self, &SceneTransition::_inDone);
    };
}

// The reference is tested before the flag on every frame, so a transition destroyed during the
// wait ends the routine instead of being read. A flag already set ends it without yielding.
eng::Routine SceneTransition::WaitFor(eng::Ref<SceneTransition> transition,
                                      bool SceneTransition::*flag) {
    while (transition && !((*transition).*flag)) co_yield eng::NextFrame{};
}

}  // namespace presentation
