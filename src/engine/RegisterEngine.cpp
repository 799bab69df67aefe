/*
 * Records the component and asset bases in the registry, then passes it to the animation, audio,
 * graphics, physics and UI registrations.
 */
#include "engine/RegisterEngine.h"

#include "engine/Behaviour.h"
#include "engine/DataAsset.h"
#include "engine/anim/RegisterAnim.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/gfx/RegisterGfx.h"
#include "engine/phys/RegisterPhys.h"
#include "engine/ui/RegisterUi.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace eng {

void RegisterEngine(meta::Registry& registry) {
    // Once "engine" has been registered, a further call returns here and records nothing twice.
    if (!registry.FirstRegistration("engine")) return;
    registry.Type<Component>();
    registry.Type<Behaviour>().Base<Component>();
    registry.Type<Asset>();
    registry.Type<DataAsset>().Base<Asset>();
    RegisterAnim(registry);
    RegisterAudio(registry);
    RegisterGfx(registry);
    RegisterPhys(registry);
    RegisterUi(registry);
}

}  // namespace eng
