/*
 * Forwards to the owning object, which must be set before either call.
 */
#include "engine/Component.h"

#include "engine/SceneObject.h"

namespace eng {

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

const std::string& Component::Name() const { return owner_->Name(); }

}  // namespace eng
