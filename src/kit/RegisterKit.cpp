#include "kit/RegisterKit.h"

#include "kit/KitSignals.h"
#include "kit/ads/NullQuibAdsControl.h"
#include "kit/audio/QuibAudioMuteCommand.h"
#include "kit/core/BackButtonListenHelper.h"
#include "kit/core/QuibABTestControl.h"
#include "kit/core/QuibDebugSettingsData.h"
#include "kit/core/QuibGenericPopupBase.h"
#include "kit/core/QuibGenericSceneBase.h"
#include "kit/core/QuibMainController.h"
#include "kit/core/QuibSceneSwitchControl.h"
#include "kit/core/QuibUIBasicModule.h"
#include "kit/localisation/QuibLanguageSignals.h"
#include "kit/localisation/QuibLocalizationModule.h"
#include "kit/records/QuibGlobalData.h"
#include "kit/records/QuibGlobalRecordModel.h"
#include "kit/ui/QuibUINormalButton.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace kit {
namespace {

void RegisterSignals(meta::Registry& registry) {
    registry.Type<QuibSceneLoadingStartSignal>();
    registry.Type<QuibSceneInitFinishSignal>();
    registry.Type<QuibSceneLoadingFinishSignal>();
    registry.Type<QuibPopupShowSignal>();
    registry.Type<QuibPopupClosedSignal>();
    registry.Type<QuibRemovePopupSignal>();
    registry.Type<QuibUIButtonClickSignal>();
    registry.Type<QuibUIButtonTriggerClickSignal>();
    registry.Type<UpdateRvStatusSignal>();
    registry.Type<QuibLanguageSetSingal>();
    registry.Type<QuibLanguageUpdateSingal>();
}

void RegisterModules(meta::Registry& registry) {
    registry.Type<QuibModuleBase>().Base<presentation::GameView>();
    registry.Type<QuibModuleContainer>().Base<presentation::GameView>();
    registry.Type<QuibSceneModuleBase>().Base<QuibModuleBase>();
    registry.Type<QuibStartModule>().Base<QuibModuleBase>();
    registry.Type<QuibUIBasicModule>().Base<QuibModuleBase>();
    registry.Type<QuibLocalizationModule>().Base<QuibModuleBase>();
    registry.Type<QuibMainController>().Base<QuibModuleContainer>();
}

void RegisterScenes(meta::Registry& registry) {
    registry.Type<QuibSceneSwitchControl>().Base<presentation::GameView>();
    registry.Type<QuibSceneTransitionBase>().Base<eng::Behaviour>();
    registry.Type<QuibGenericSceneBase>()
        .Base<presentation::GameView>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<QuibGenericPopupBase>()
        .Base<presentation::GameView>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<BackButtonListenHelper>()
        .Base<presentation::GameView>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<QuibUINormalButton>()
        .Base<presentation::GameView>()
        .Implements<eng::PointerClickHandler>();
}

}  // namespace

void RegisterKit(meta::Registry& registry) {
    RegisterSignals(registry);
    RegisterModules(registry);
    RegisterScenes(registry);
    registry.Type<QuibGlobalData>();
    registry.Type<QuibGlobalRecordModel>();
    registry.Type<QuibAudioMuteCommand>();
    registry.Type<QuibDebugSettingsData>().Base<eng::DataAsset>();
    registry.Type<QuibABTestControl>().Base<eng::Behaviour>();
    registry.Type<NullQuibAdsControl>().Base<eng::Behaviour>().Implements<IQuibAdsControl>();
}

}  // namespace kit
