/*
 * Fills the registry in one pass: the sync signals, the models, then the plain records and content
 * holders. Config and state records are entered with the interface they implement, and
 * StringListAsset with its engine base.
 */
#include "data/models/RegisterModels.h"

#include "data/models/GeneralParameterConfigModel.h"
#include "data/models/PrefabData.h"
#include "data/models/SettingsStateModel.h"
#include "data/models/StringListAsset.h"
#include "data/models/SyncSignals.h"
#include "data/models/TextConfigModel.h"
#include "data/models/ZARNConfigModel.h"
#include "engine/EngineJson.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace data {

void RegisterModels(meta::Registry& registry) {
    registry.Type<SyncConfigsSignal>();
    registry.Type<SyncStatesSignal>();
    registry.Type<SyncSharedStateSignal>();

    registry.Type<GeneralParameterConfigModel>();
    registry.Type<TextConfigModel>();
    registry.Type<SettingsStateModel>();
    registry.Type<ZARNConfigModel>();

    registry.Type<GeneralParameterConfigData>().Implements<IConfigData>();
    registry.Type<TextConfigData>().Implements<IConfigData>();
    registry.Type<ZARNConfigData>().Implements<IConfigData>();
    // The one record here tied to IStateData: the player changes it and it is saved, while the
    // three above are configuration.
    registry.Type<SettingsStateData>().Implements<IStateData>();
    registry.Type<GenericPropertyData>();
    registry.Type<BindingData>();
    registry.Type<PrefabData>();
    registry.Type<StringListAsset>().Base<eng::DataAsset>();
}

}  // namespace data
