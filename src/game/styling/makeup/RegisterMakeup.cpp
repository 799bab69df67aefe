/*
 * Tells the type registry which make-up classes exist and which base or interface each one has.
 * RegisterMakeup only makes these declarations; it creates no objects and binds no signals. A new
 * station class that is to be known to the registry gets its line here, with the base it has in
 * C++.
 */
#include "game/styling/makeup/RegisterMakeup.h"

#include "engine/EngineJson.h"
#include "game/styling/makeup/GameMakeupPopupView.h"
#include "game/styling/makeup/MakeupCategoryButton.h"
#include "game/styling/makeup/MakeupEffectControl.h"
#include "game/styling/makeup/MakeupHairColorButton.h"
#include "game/styling/makeup/MakeupItemButton.h"
#include "game/styling/makeup/MakeupModule.h"
#include "game/styling/makeup/MakeupRoleControl.h"
#include "game/styling/makeup/MakeupRoleUnit.h"
#include "game/styling/makeup/MakeupSelectableButton.h"
#include "game/styling/makeup/MakeupSignals.h"
#include "game/styling/makeup/NailRootControl.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game {

void RegisterMakeup(meta::Registry& registry) {
    registry.Type<MakeupRoleControl>().Implements<IMakeupRoleControl>();
    registry.Type<NailRootControl>().Base<presentation::GameView>();
    // Both signals are entered without a base.
    registry.Type<MakeupCategoryClickSignal>();
    registry.Type<MakeupItemClickSignal>();
    registry.Type<MakeupModule>().Base<MapStylingModuleBase>();
    registry.Type<GameMakeupPopupView>()
        .Base<presentation::GameView>()
        .Implements<IBackButtonOwner>();
    registry.Type<MakeupCategoryButton>().Base<kit::QuibUINormalButton>();
    registry.Type<MakeupSelectableButton>().Base<kit::QuibUINormalButton>();
    // These two reach QuibUINormalButton through MakeupSelectableButton, which holds the icon and
    // selection mark fields they share.
    registry.Type<MakeupItemButton>().Base<MakeupSelectableButton>();
    registry.Type<MakeupHairColorButton>().Base<MakeupSelectableButton>();
    registry.Type<MakeupEffectControl>().Base<eng::Behaviour>();
    registry.Type<MakeupRoleUnit>().Base<presentation::GameView>();
}

}  // namespace game
