#include "kit/role/RegisterRole.h"

#include "engine/Behaviour.h"
#include "engine/EngineJson.h"
#include "kit/RegisterKit.h"
#include "kit/core/QuibModuleBase.h"
#include "kit/role/QuibAssetConfigHolder.h"
#include "kit/role/QuibAssetControl.h"
#include "kit/role/QuibAssetModule.h"
#include "kit/role/QuibAssetSignals.h"
#include "kit/role/QuibDressCategoryHolder.h"
#include "kit/role/QuibDressItemLoader.h"
#include "kit/role/QuibDressStateData.h"
#include "kit/role/QuibDressStateModel.h"
#include "kit/role/QuibRoleBody.h"
#include "kit/role/QuibRoleBodyHolder.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/role/QuibRoleDress.h"
#include "kit/role/QuibRoleDressHolder.h"
#include "kit/role/QuibRoleEntity.h"
#include "kit/role/QuibRoleHolder.h"
#include "kit/role/QuibRoleShadow.h"
#include "kit/role/QuibRoleUnitBase.h"
#include "kit/role/paint/QuibMakeupControl.h"
#include "kit/role/paint/QuibMakeupSceneModule.h"
#include "kit/role/paint/QuibMakeupSignals.h"
#include "kit/screens/QuibSceneModuleBase.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "presentation/views/GameView.h"

namespace role {

// The character configuration: its signals, its control and item loaders, and their module; the
// character, its units, its shadow and the control that makes characters; the make-up control,
// its signals and their scene module; the dress state model.
void RegisterRole(meta::Registry& registry) {
    if (!registry.FirstRegistration("role")) return;
    kit::RegisterKit(registry);
    registry.Type<QuibAssetLoadConfigHolderSignal>();
    registry.Type<QuibAssetLoadConfigHolderFinishSignal>();
    registry.Type<QuibAssetRequestDressItemHolderSignal>();
    registry.Type<QuibAssetRequestDressItemHolderFinishSignal>();
    registry.Type<QuibAssetControl>().Base<presentation::GameView>();
    registry.Type<QuibDressItemLoader>().Base<presentation::GameView>();
    registry.Type<QuibAssetModule>().Base<kit::QuibModuleBase>();
    registry.Type<QuibRoleEntity>().Base<presentation::GameView>();
    registry.Type<QuibRoleUnitBase>().Base<presentation::GameView>();
    registry.Type<QuibRoleDress>().Base<QuibRoleUnitBase>();
    registry.Type<QuibRoleBody>().Base<QuibRoleUnitBase>();
    registry.Type<QuibRoleShadow>().Base<eng::Behaviour>();
    registry.Type<QuibRoleControl>().Base<presentation::GameView>();
    registry.Type<QuibMakeupPaintSignal>();
    registry.Type<QuibMakeupPaintEndSignal>();
    registry.Type<MakeupClearSignal>();
    registry.Type<QuibMakeupControl>().Base<presentation::GameView>();
    registry.Type<QuibMakeupSceneModule>().Base<kit::QuibSceneModuleBase>();
    registry.Type<QuibDressStateModel>();
}

}  // namespace role

// The JSON mappings of the records that the layer's models and loaders read and write through
// header templates, for the files that use them without meta/Json.h (see meta/JsonMapping.h).
template struct meta::JsonMappingOf<role::QuibAssetConfigHolder>;
template struct meta::JsonMappingOf<role::QuibDressCategoryHolder>;
template struct meta::JsonMappingOf<role::QuibDressStateData>;
template struct meta::JsonMappingOf<role::QuibRoleBodyHolder>;
template struct meta::JsonMappingOf<role::QuibRoleDressHolder>;
template struct meta::JsonMappingOf<role::QuibRoleHolder>;
