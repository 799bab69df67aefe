/*
 * Connects a view to a context held by its own object or a parent, and leaves that context on
 * destruction.
 */
#include "platform/ioc/View.h"

#include "engine/SceneObject.h"
#include "platform/ioc/Context.h"

namespace ioc {

void View::RegisterWithParentContext() {
    if (RegisteredWithContext() || !autoRegister_) return;
    for (const eng::SceneObject* o = Owner(); o; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            const auto* holder = dynamic_cast<const IContextView*>(component.get());
            // The nearest context wins; a holder without one does not end the search.
            if (holder && holder->GetContext()) return holder->GetContext()->AddView(*this);
        }
    }
}

void View::OnDestroyed() {
    if (context_) context_->RemoveView(*this);
}

}  // namespace ioc
