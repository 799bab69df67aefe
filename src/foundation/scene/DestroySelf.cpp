#include "foundation/scene/DestroySelf.h"

#include "engine/SceneObject.h"

namespace foundation {

void DestroySelf::KillPopup() { eng::SceneObject::Destroy(Owner()); }

}  // namespace foundation
