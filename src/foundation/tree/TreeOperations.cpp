/*
 * Copies an object through the engine and returns the copy's transform, putting the original's
 * name back only on request and once the copy is known to exist.
 */
#include "foundation/tree/TreeOperations.h"

#include "engine/Instantiate.h"
#include "engine/SceneObject.h"

namespace foundation::TreeOperations {

eng::Transform* Clone(const eng::Transform* transform, bool keepName) {
    if (!transform) return nullptr;
    eng::SceneObject* copy = eng::Instantiate(*transform->Owner());
    if (!copy) return nullptr;
    if (keepName) copy->SetName(transform->Owner()->Name());
    return &copy->GetTransform();
}

}  // namespace foundation::TreeOperations
