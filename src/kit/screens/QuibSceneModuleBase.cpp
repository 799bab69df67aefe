/*
 * Stores the registering scene view in a Ref, replacing any earlier one.
 */
#include "kit/screens/QuibSceneModuleBase.h"

#include "kit/screens/QuibGenericSceneBase.h"

namespace kit {

void QuibSceneModuleBase::SetSceneManager(QuibGenericSceneBase* manager) {
    m_SceneManager = manager;
}

}  // namespace kit
