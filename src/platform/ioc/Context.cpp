/*
 * Links contexts into a tree one level deep under a process-wide root and tracks the views they
 * inject. The constructor makes a context the root or a child of it, and the destructor undoes
 * those links from either side.
 */
#include "platform/ioc/Context.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace ioc {

namespace {
Context* first = nullptr;
}  // namespace

Context::Context(meta::Registry& registry)
    : injection_(*this, registry), commands_(*this, injection_) {
    if (!first) {
        first = this;
        return;
    }
    root_ = first;
    first->children_.push_back(this);
    injection_.shared_ = first->injection_.shared_;
}

Context::~Context() {
    for (const auto& view : views_) {
        // Views that outlive the context would otherwise keep a dangling back pointer.
        if (view) view->context_ = nullptr;
    }
    if (first == this) {
        first = nullptr;
        // Orphaned children still resolve shared bindings, because each holds the shared store
        // through its own shared_ptr.
        for (Context* child : children_) child->root_ = nullptr;
    } else if (root_) {
        root_->RemoveContext(*this);
    }
}

Context* Context::First() { return first; }

void Context::RemoveContext(Context& child) {
    if (child.root_ != this) return;
    std::erase(children_, &child);
    child.root_ = nullptr;
}

void Context::AddView(View& view) {
    if (view.RegisteredWithContext()) return;
    const auto add = [this](View& v) {
        injection_.Inject(v);
        // Set only after injection, so a view whose injection throws stays unregistered.
        v.registered_ = true;
        v.context_ = this;
        views_.emplace_back(&v);
    };
    add(view);
    for (View* below : view.Owner()->GetComponentsInChildren<View>(true)) {
        if (!below->RegisteredWithContext()) add(*below);
    }
}

void Context::RemoveView(View& view) {
    if (view.context_ != this) return;
    view.context_ = nullptr;
    std::erase_if(views_, [&](const eng::Ref<View>& v) { return !v || v.Get() == &view; });
}

}  // namespace ioc
