#include "data/RegisterData.h"

#include "data/db/GameDbInitializer.h"
#include "data/models/RegisterModels.h"
#include "kernel/RegisterKernel.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace data {

void RegisterData(meta::Registry& registry) {
    if (!registry.FirstRegistration("data")) return;
    kernel::RegisterKernel(registry);
    registry.Type<GameDbInitializer>().Base<kernel::Module>();
    RegisterModels(registry);
}

}  // namespace data
