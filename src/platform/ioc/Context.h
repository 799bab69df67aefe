#pragma once
// An injection context: its injection binder, its command binder and the views it injects. The
// first context made in the process is the root and owns the shared (cross-context) store; every
// later one joins the root and shares that store until it is removed or destroyed.
#include <vector>

#include "engine/Ref.h"
#include "meta/Registry.h"
#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/ioc/View.h"

namespace ioc {

class Context {
public:
    explicit Context(meta::Registry& registry = meta::Registry::Global());
    virtual ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // The root: the first context of the process while it exists; not owned.
    static Context* First();
    bool IsRoot() const { return First() == this; }
    // The root this context joined (not owned); null for the root itself and after removal.
    Context* Root() const { return root_; }
    // On the root: child leaves the tree (it keeps the bindings it sees until it goes).
    void RemoveContext(Context& child);

    // Injects the view, and the unregistered views beneath its object, once; marks them registered.
    void AddView(View& view);
    // The view leaves this context (it stays marked registered and is not injected again).
    void RemoveView(View& view);

    InjectionBinder& Injection() { return injection_; }
    CommandBinder& Commands() { return commands_; }
    meta::Registry& Registry() const { return injection_.Registry(); }

private:
    // Declared first so that it goes last: commands may still use what it made.
    InjectionBinder injection_;
    CommandBinder commands_;
    Context* root_ = nullptr;
    std::vector<Context*> children_;
    std::vector<eng::Ref<View>> views_;  // told when this context goes first
};

}  // namespace ioc
