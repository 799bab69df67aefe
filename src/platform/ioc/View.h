#pragma once
// Mediated views: scene components that a context injects. A view is added to a context once
// (Context::AddView), which injects it and the not yet registered views on the objects beneath
// it and marks them registered. A view that is still unregistered when it is created or started,
// and registers automatically, looks among its object and the parents for a component that owns
// a context (IContextView) and registers there; when it is destroyed it leaves its context.
#include "engine/Behaviour.h"

namespace ioc {

class Context;

// A component that owns a context, found by views that look for one among their parents.
class IContextView {
public:
    virtual ~IContextView() = default;
    // Owned by the component.
    virtual Context* GetContext() const = 0;
};

class View : public eng::Behaviour {
public:
    bool RegisteredWithContext() const { return registered_; }
    // The context that injected this view (not owned); null before and after.
    Context* ViewContext() const { return context_; }
    bool AutoRegisterWithContext() const { return autoRegister_; }
    void SetAutoRegisterWithContext(bool automatic) { autoRegister_ = automatic; }

    void OnCreated() override { RegisterWithParentContext(); }
    void OnStarted() override { RegisterWithParentContext(); }
    void OnDestroyed() override;

protected:
    View() = default;
    // The search among the parents, when unregistered and registering automatically.
    void RegisterWithParentContext();

private:
    friend class Context;
    Context* context_ = nullptr;
    bool registered_ = false;
    bool autoRegister_ = true;
};

}  // namespace ioc
