#include "engine/RegisterEngine.h"

#include "engine/Behaviour.h"
#include "engine/DataAsset.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace eng {

void RegisterEngine(meta::Registry& registry) {
    registry.Type<Component>();
    registry.Type<Behaviour>().Base<Component>();
    registry.Type<Asset>();
    registry.Type<DataAsset>().Base<Asset>();
}

}  // namespace eng
