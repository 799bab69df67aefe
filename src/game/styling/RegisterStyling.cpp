#include "game/styling/RegisterStyling.h"

#include "engine/EngineJson.h"
#include "game/core/common/IBackButtonOwner.h"
#include "game/styling/clinic/RegisterClinic.h"
#include "game/styling/covershoot/RegisterCoverEditor.h"
#include "game/styling/covershoot/RegisterCoverShoot.h"
#include "game/styling/dressup/DressupConfigData.h"
#include "game/styling/dressup/DressupDressUnit.h"
#include "game/styling/dressup/DressupModule.h"
#include "game/styling/dressup/DressupRoleUnit.h"
#include "game/styling/dressup/DressupSignals.h"
#include "game/styling/dressup/DressupUICategory.h"
#include "game/styling/dressup/DressupUIItem.h"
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
#include "game/styling/scene/StylingFinalStar.h"
#include "game/styling/scene/StylingFinalUnit.h"
#include "game/styling/scene/StylingProgressBar.h"
#include "game/styling/scene/StylingProgressControl.h"
#include "game/styling/scene/StylingSceneConfigData.h"
#include "game/styling/scene/StylingSceneManager.h"
#include "game/styling/scene/StylingSceneModule.h"
#include "game/styling/scene/StylingStepStar.h"
#include "game/styling/scene/StylingStepUnit.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game {

void RegisterStyling(meta::Registry& registry) {
    registry.Type<StylingSceneData>();
    registry.Type<StylingSceneConfigData>().Base<eng::DataAsset>();
    registry.Type<StylingSceneModule>().Base<kit::QuibSceneModuleBase>();
    registry.Type<StylingSceneManager>()
        .Base<GameGenericSceneBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<StylingProgressControl>().Base<presentation::GameView>();
    registry.Type<StylingProgressBar>().Base<presentation::GameView>();
    registry.Type<StylingStepUnit>().Base<eng::Behaviour>();
    registry.Type<StylingStepStar>()
        .Base<presentation::GameView>()
        .Implements<eng::PointerClickHandler>()
        .Implements<eng::BeginDragHandler>()
        .Implements<eng::DragHandler>();
    registry.Type<StylingFinalUnit>().Base<presentation::GameView>();
    registry.Type<StylingFinalStar>().Base<presentation::GameView>();

    registry.Type<DressupChangeRoleDressSignal>();
    registry.Type<DressupRoleDressChangedSignal>();
    registry.Type<DressupDressCategoryChangedSignal>();
    registry.Type<DressupDressPanelItemShowedSignal>();
    registry.Type<DressupModule>().Base<MapStylingModuleBase>();
    registry.Type<DressupRoleUnit>().Base<presentation::GameView>();
    registry.Type<DressupDressUnit>().Base<presentation::GameView>();
    registry.Type<DressupUICategory>().Base<kit::QuibUISelectableButton>();
    registry.Type<DressupUIItem>().Base<kit::QuibUISelectableButton>();

    registry.Type<MakeupRoleControl>().Implements<IMakeupRoleControl>();
    registry.Type<NailRootControl>().Base<presentation::GameView>();

    registry.Type<MakeupCategoryClickSignal>();
    registry.Type<MakeupItemClickSignal>();
    registry.Type<MakeupModule>().Base<MapStylingModuleBase>();
    registry.Type<GameMakeupPopupView>()
        .Base<presentation::GameView>()
        .Implements<IBackButtonOwner>();
    registry.Type<MakeupCategoryButton>().Base<kit::QuibUINormalButton>();
    registry.Type<MakeupSelectableButton>().Base<kit::QuibUINormalButton>();
    registry.Type<MakeupItemButton>().Base<MakeupSelectableButton>();
    registry.Type<MakeupHairColorButton>().Base<MakeupSelectableButton>();
    registry.Type<MakeupEffectControl>().Base<eng::Behaviour>();
    registry.Type<MakeupRoleUnit>().Base<presentation::GameView>();
    clinic::RegisterClinic(registry);
    RegisterCoverShoot(registry);
    RegisterCoverEditor(registry);
}

}  // namespace game
