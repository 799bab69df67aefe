#pragma once
// The program's routine host: a behaviour that runs routines and waits for the task machinery.
// The first host created registers itself as Instance(); hosts with their own OnCreated (the
// kernel, the scene controllers) do not register and run the dispatcher's loop instead.
#include <string>

#include "engine/SceneObject.h"
#include "kernel/tasks/FrameDispatcher.h"
#include "kernel/tasks/IRoutineFactory.h"

namespace kernel {

class RoutineFactory : public FrameDispatcher, public IRoutineFactory {
public:
    ~RoutineFactory() override;

    using eng::Behaviour::StartRoutine;
    // An empty factory is a programming error: asserted, nothing starts.
    eng::RoutineHandle StartRoutine(RoutineMaker routineFactory) override;
    eng::RoutineHandle StartRoutine(std::shared_ptr<IRoutineSource> enumerableAction) override;
    eng::RoutineHandle Concat(eng::RoutineHandle routine1, eng::RoutineHandle routine2) override;
    eng::RoutineHandle StartWait(std::shared_ptr<ITask<>> task) override;
    eng::RoutineHandle StartWait(std::shared_ptr<ITask<>> task, float timeout) override;
    eng::RoutineHandle Wait(std::shared_ptr<ITask<>> task) override;
    eng::RoutineHandle Wait(std::shared_ptr<ITask<>> task, float timeout) override;

    // The registered host; when there is none, a new one on an object that survives scene loads.
    static RoutineFactory& Instance();
    void OnCreated() override;

protected:
    // A new object named `name` that survives scene loads, holding a new H.
    template <class H>
    static H& MakeLastingHost(std::string name) {
        eng::SceneObject* object = eng::SceneObject::Create(std::move(name));
        object->DontDestroyOnLoad();
        return *object->AddComponent<H>();
    }

private:
    // Tests at once, then once per frame; ends when the predicate holds or, with a time-out,
    // when real time reaches the first step's reading plus the time-out.
    static eng::Routine WaitFor(std::function<bool()> predicate, float timeout);
    static eng::Routine WaitBoth(eng::RoutineHandle routine1, eng::RoutineHandle routine2);

    static RoutineFactory* instance_;
};

}  // namespace kernel
