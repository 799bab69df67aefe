#include "engine/RegisterEngine.h"

#include "engine/Behaviour.h"
#include "engine/DataAsset.h"
#include "engine/anim/RegisterAnim.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/gfx/RegisterGfx.h"
#include "engine/phys/RegisterPhys.h"
#include "engine/ui/Canvas.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace eng {

void RegisterEngine(meta::Registry& registry) {
    registry.Type<Component>();
    registry.Type<Behaviour>().Base<Component>();
    registry.Type<Asset>();
    registry.Type<DataAsset>().Base<Asset>();
    registry.Type<Canvas>().Base<Component>();
    registry.Type<CanvasGroup>().Base<Component>();
    RegisterAnim(registry);
    RegisterAudio(registry);
    RegisterGfx(registry);
    RegisterPhys(registry);
}

}  // namespace eng
