/*
 * Enters the dress-up's types in the registry it is given: the signals on their own, then the
 * module, the views and the buttons, each with the base it is registered under. A new signal, view
 * or button of this station needs its entry here too.
 */
#include "game/styling/dressup/RegisterDressup.h"

#include "engine/EngineJson.h"
#include "game/core/common/DressupCategoryConfigData.h"
#include "game/core/common/DressupPanelSignals.h"
#include "game/core/common/IDressupPanelItem.h"
#include "game/styling/dressup/DressupDressUnit.h"
#include "game/styling/dressup/DressupModule.h"
#include "game/styling/dressup/DressupRoleUnit.h"
#include "game/styling/dressup/DressupSignals.h"
#include "game/styling/dressup/DressupUICategory.h"
#include "game/styling/dressup/DressupUIItem.h"
#include "kit/role/QuibRoleDressItemHolder.h"
#include "kit/role/QuibRoleEntity.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game {

void RegisterDressup(meta::Registry& registry) {
    registry.Type<DressupChangeRoleDressSignal>();
    registry.Type<DressupDressCategoryChangedSignal>();
    registry.Type<DressupDressPanelItemShowedSignal>();
    registry.Type<DressupRoleDressChangedSignal>();
    registry.Type<DressupModule>().Base<MapStylingModuleBase>();
    registry.Type<DressupRoleUnit>().Base<presentation::GameView>();
    registry.Type<DressupDressUnit>().Base<presentation::GameView>();
    registry.Type<DressupUICategory>().Base<kit::QuibUISelectableButton>();
    // The class also implements IDressupPanelItem, but the entry names just the button class as
    // its base.
    registry.Type<DressupUIItem>().Base<kit::QuibUISelectableButton>();
}

}  // namespace game
