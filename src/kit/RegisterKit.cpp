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
#include "kit/localisation/GameLogoUILocalize.h"
#include "kit/localisation/GameUILocalizeView.h"
#include "kit/localisation/QuibLanguageCommand.h"
#include "kit/localisation/QuibLanguageSignals.h"
#include "kit/localisation/QuibLocalizationModule.h"
#include "kit/localisation/QuibLocalizeView.h"
#include "kit/lockable/QuibLockableStateControl.h"
#include "kit/records/QuibCurrencyStateModel.h"
#include "kit/records/QuibGlobalData.h"
#include "kit/records/QuibGlobalRecordModel.h"
#include "kit/resources/GameAssetPreInitSample.h"
#include "kit/tools/GlobalSettingData.h"
#include "kit/tools/QuibDetectableValue.h"
#include "kit/tools/QuibOptionalProperty.h"
#include "kit/tools/QuibRange.h"
#include "kit/tools/QuibSkinnedMeshEffect.h"
#include "kit/tools/QuibTimerData.h"
#include "kit/ui/QuibUINormalButton.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace kit {
namespace {

// The named value types that scene files and records name.
void RegisterValueTypes(meta::Registry& registry) {
    registry.Type<QuibFloatRange>();
    registry.Type<QuibIntRange>();
    registry.Type<QuibColorRange>();
    registry.Type<QuibVector3Range>();

    registry.Type<QuibOptionalColorRangeProperty>();
    registry.Type<QuibOptionalFloatProperty>();
    registry.Type<QuibOptionalFloatRangeProperty>();
    registry.Type<QuibOptionalIntProperty>();
    registry.Type<QuibOptionalIntRangeProperty>();
    registry.Type<QuibOptionalLanguage>();
    registry.Type<QuibOptionalLayerMaskProperty>();
    registry.Type<QuibOptionalRectProperty>();
    registry.Type<QuibOptionalSpriteProperty>();
    registry.Type<QuibOptionalStringProperty>();
    registry.Type<QuibOptionalVector2Property>();
    registry.Type<QuibOptionalVector3Property>();
    registry.Type<QuibOptionalVector3RangeProperty>();

    registry.Type<QuibDetectableBoolValue>();
    registry.Type<QuibDetectableIntValue>();
    registry.Type<QuibDetectableFloatValue>();
    registry.Type<QuibDetectableVector3Value>();

    registry.Type<QuibTimerData>().Implements<IQuibTimerData>();
}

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
    registry.Type<QuibLockableStateControl>().Base<presentation::GameView>();
    registry.Type<QuibLocalizeView>().Base<presentation::GameView>();
    registry.Type<GameUILocalizeView>().Base<eng::Behaviour>();
    registry.Type<GameLogoUILocalize>().Base<eng::Behaviour>();
    registry.Type<QuibUINormalButton>()
        .Base<presentation::GameView>()
        .Implements<eng::PointerClickHandler>();
}

}  // namespace

void RegisterKit(meta::Registry& registry) {
    RegisterValueTypes(registry);
    registry.Type<QuibSkinnedMeshEffect>().Base<presentation::GameView>();
    RegisterSignals(registry);
    RegisterModules(registry);
    RegisterScenes(registry);
    registry.Type<QuibGlobalData>();
    registry.Type<QuibGlobalRecordModel>();
    registry.Type<QuibCurrencyStateModel>();
    registry.Type<QuibAudioMuteCommand>();
    registry.Type<QuibLanguageCommand>();
    registry.Type<QuibDebugSettingsData>().Base<eng::DataAsset>();
    registry.Type<GlobalSettingData>().Base<eng::DataAsset>();
    registry.Type<GameAssetPreInitSample>()
        .Base<eng::Behaviour>()
        .Implements<kernel::IApplicationPreInit>()
        .Implements<kernel::IService>();
    registry.Type<QuibABTestControl>().Base<eng::Behaviour>();
    registry.Type<NullQuibAdsControl>().Base<eng::Behaviour>().Implements<IQuibAdsControl>();
}

}  // namespace kit
