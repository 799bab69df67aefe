/*
 * Passes one registry to six registration functions in turn, the scene's first and the cover
 * editor's last; it enters no type of its own.
 */
#include "game/styling/RegisterStyling.h"

#include "game/styling/clinic/RegisterClinic.h"
#include "game/styling/covershoot/RegisterCoverEditor.h"
#include "game/styling/covershoot/RegisterCoverShoot.h"
#include "game/styling/dressup/RegisterDressup.h"
#include "game/styling/makeup/RegisterMakeup.h"
#include "game/styling/scene/RegisterStylingScene.h"
#include "meta/Registry.h"

namespace game {

void RegisterStyling(meta::Registry& registry) {
    RegisterStylingScene(registry);
    RegisterDressup(registry);
    RegisterMakeup(registry);
    clinic::RegisterClinic(registry);
    RegisterCoverShoot(registry);
    RegisterCoverEditor(registry);
}

}  // namespace game
