#include "data/RegisterData.h"

#include "data/db/GameDbInitializer.h"
#include "data/models/GeneralParameterConfigData.h"
#include "data/models/RegisterModels.h"
#include "data/models/SettingsStateData.h"
#include "data/models/TextConfigData.h"
#include "kernel/RegisterKernel.h"
#include "meta/Json.h"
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

// The JSON mappings of the records that the layer's models and loaders read and write through
// header templates, for the files that use them without meta/Json.h (see meta/JsonMapping.h).
template struct meta::JsonMappingOf<data::GeneralParameterConfigData>;
template struct meta::JsonMappingOf<data::SettingsStateData>;
template struct meta::JsonMappingOf<data::TextConfigData>;
