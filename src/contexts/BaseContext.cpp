/*
 * Binds the owning component's object under the name "contextView" and dispatches the start and
 * destroy signals on the instances its own binder resolves.
 */
#include "contexts/BaseContext.h"

#include "kernel/signals/KernelSignals.h"

namespace kernel {

BaseContext::BaseContext(eng::Behaviour& view) : view_(view) {
    Injection().Bind<eng::SceneObject>("contextView").ToValue(view.Owner());
}

void BaseContext::SendStartSignal() { Injection().GetInstance<StartSignal>()->Dispatch(); }

void BaseContext::SendOnDestroySignal() { Injection().GetInstance<OnDestroySignal>()->Dispatch(); }

}  // namespace kernel
