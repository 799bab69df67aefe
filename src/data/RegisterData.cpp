#include "data/RegisterData.h"

#include "data/db/GameDbInitializer.h"
#include "data/models/RegisterModels.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace data {

void RegisterData(meta::Registry& registry) {
    registry.Type<GameDbInitializer>().Base<kernel::Module>();
    RegisterModels(registry);
}

}  // namespace data
