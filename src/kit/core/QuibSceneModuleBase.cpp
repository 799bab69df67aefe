/*
 * Stores the scene manager that a scene module belongs to.
 */
#include "kit/core/QuibSceneModuleBase.h"

#include "kit/core/QuibGenericSceneBase.h"

namespace kit {

void QuibSceneModuleBase::SetSceneManager(QuibGenericSceneBase* manager) {
    m_SceneManager = manager;
}

}  // namespace kit
