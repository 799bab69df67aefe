/*
 * Checks god mode once, at start, so switching it on later does not bring a destroyed object back.
 */
#include "devtools/buttons/GameDebugObject.h"

#include "engine/SceneObject.h"
#include "kit/records/QuibDebugSettingsData.h"

namespace devtools {

void GameDebugObject::OnStarted() {
    if (!kit::QuibDebugSettingsData::Instance().IsGodModeEnabled())
        eng::SceneObject::Destroy(Owner());
}

}  // namespace devtools
