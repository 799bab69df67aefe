#pragma once
// The visual effect around a scene switch. It is a scene exit: the old scene's controller
// activates it when it terminates, which runs the out-phase (the effect covers the screen, its
// progress rising to 1 over `transitionOutMinimalDuration` game seconds); the old scene is ready
// to unload once that has ended. The object survives the load; the engine's level-loaded hook
// starts the in-phase (progress falling back over `transitionInMinimalDuration`), after which the
// object destroys itself a frame later. A load during the out-phase cuts it short: the in-phase
// starts without the out-phase's end events.
//
// Stages: Inactive -> Out -> Limbo -> In -> Done. All times are game time.
#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "kernel/tasks/Event.h"
#include "kernel/tasks/IEnumerableAction.h"
#include "presentation/scenes/SceneExit.h"

namespace presentation {

class SceneTransition : public SceneExit {
public:
    enum class Stage : std::int32_t { Inactive = 0, Out = 1, Limbo = 2, In = 3, Done = 4 };

    float transitionOutMinimalDuration = 0;
    float transitionInMinimalDuration = 3;
    std::string transitionName;

    // Each handler receives the transition.
    kernel::Event<SceneTransition&> StartTransitionIn, EndTransitionIn, StartTransitionOut,
        EndTransitionOut;

    template <class V>
    void Fields(V& v) {
        v("transitionOutMinimalDuration", transitionOutMinimalDuration);
        v("transitionInMinimalDuration", transitionInMinimalDuration);
        v("transitionName", transitionName);
    }

    void OnCreated() override;
    void OnLevelLoaded(int level) override;

    // Routines that end once the out-phase (or the in-phase) has ended, or the transition is gone.
    kernel::RoutineMaker WaitForFadeout();
    kernel::RoutineMaker WaitForFadein();

    Stage CurrentStage() const { return _stage; }
    // How much the effect covers the screen, 0 to 1.
    float Progress() const { return _progress; }

    // The short registered name of a component's class ("SceneFadeOutIn").
    static std::string ClassName(const eng::Component& component);

protected:
    void OnActivate() override;
    virtual void OnStartTransitionIn() {}
    virtual void OnEndTransitionIn() {}
    virtual void OnStartTransitionOut() {}
    virtual void OnEndTransitionOut() {}

    Stage _stage = Stage::Inactive;
    float _transitionStartTime = 0;
    float _now = 0;
    bool _outDone = false;
    bool _inDone = false;
    float _progress = 0;

private:
    eng::Routine TransitionOut();
    eng::Routine TransitionIn();
    void HandleOut(float elapsed);
    void HandleIn(float elapsed);
    static eng::Routine WaitFor(eng::Ref<SceneTransition> transition, bool SceneTransition::*flag);

    eng::RoutineHandle transitionOut_;
};

}  // namespace presentation
