/*
 * Enters the kit's types into the meta registry, together with their base classes, the interfaces
 * they implement and, for a few, methods under a text name. RegisterKit is the one entry point: it
 * checks that the kit is not registered yet, has the presentation layer registered, runs the group
 * helpers and then enters the types that belong to no group. The helpers keep no state and share
 * only the registry passed to them. Bases and interfaces are written out by hand, so a change to a
 * class declaration has to be repeated here.
 */
#include "kit/RegisterKit.h"

#include "engine/EngineJson.h"
#include "kit/agegate/GameAgeGateDragView.h"
#include "kit/agegate/GameAgeGateManagerView.h"
#include "kit/audio/QuibAudioMuteCommand.h"
#include "kit/base/LoopingTween.h"
#include "kit/base/QBGridExtensions.h"
#include "kit/base/QBLog.h"
#include "kit/base/QBRotate.h"
#include "kit/base/QuibDetectableValue.h"
#include "kit/base/QuibOptionalProperty.h"
#include "kit/base/QuibRange.h"
#include "kit/base/QuibTimerData.h"
#include "kit/base/RequestGeneralLocalNotificationCommand.h"
#include "kit/core/BackButtonListenHelper.h"
#include "kit/core/IQuibAdsControl.h"
#include "kit/core/KitSignals.h"
#include "kit/core/QuibABTestControl.h"
#include "kit/guides/QBGuideArea.h"
#include "kit/guides/QBGuideCircle.h"
#include "kit/guides/QBGuideDrag.h"
#include "kit/guides/QBGuideManager.h"
#include "kit/localisation/GameLogoUILocalize.h"
#include "kit/localisation/GameUILocalizeView.h"
#include "kit/localisation/QuibLanguageCommand.h"
#include "kit/localisation/QuibLanguageSignals.h"
#include "kit/localisation/QuibLocalizationModule.h"
#include "kit/localisation/QuibLocalizeView.h"
#include "kit/lockable/QuibLockableStateControl.h"
#include "kit/main/QuibMainController.h"
#include "kit/main/QuibSceneSwitchControl.h"
#include "kit/main/QuibUIBasicModule.h"
#include "kit/plugins/QuibPluginManager.h"
#include "kit/plugins/QuibPrivacyPolicyButton.h"
#include "kit/plugins/QuibTermsOfUseButton.h"
#include "kit/records/QuibCurrencyStateModel.h"
#include "kit/records/QuibDebugSettingsData.h"
#include "kit/records/QuibGlobalData.h"
#include "kit/records/QuibGlobalRecordModel.h"
#include "kit/resources/GameAssetPreInitSample.h"
#include "kit/resources/ResourceAsyncHelper.h"
#include "kit/screens/PermissionPopupControl.h"
#include "kit/screens/QuibGenericPopupBase.h"
#include "kit/screens/QuibGenericSceneBase.h"
#include "kit/shots/SaveImageCommand.h"
#include "kit/shots/SaveImageSignal.h"
#include "kit/tools/GlobalSettingData.h"
#include "kit/tools/QBAnimationData.h"
#include "kit/tools/QBCharacterAnimation.h"
#include "kit/tools/QuibSkinnedMeshEffect.h"
#include "kit/tools/TweenAlpha.h"
#include "kit/tools/TweenPosition.h"
#include "kit/tools/TweenScale.h"
#include "kit/touch/GestureSignals.h"
#include "kit/touch/QuibFingerGestureController.h"
#include "kit/touch/TouchPriorityControl.h"
#include "kit/ui/CircularProgressBar.h"
#include "kit/ui/QuibRenderQueue.h"
#include "kit/ui/QuibRenderQueueSetter.h"
#include "kit/ui/QuibResetButton.h"
#include "kit/ui/QuibSceneObjectFollow.h"
#include "kit/ui/QuibScoundButton.h"
#include "kit/ui/QuibScrollControl.h"
#include "kit/ui/QuibScrollDragButton.h"
#include "kit/ui/QuibStartButton.h"
#include "kit/ui/QuibTransformInfo.h"
#include "kit/ui/QuibTransformRotate.h"
#include "kit/ui/QuibTweenAlpha.h"
#include "kit/ui/QuibTweenAnchoredPosition.h"
#include "kit/ui/QuibTweenColor.h"
#include "kit/ui/QuibTweenPosition.h"
#include "kit/ui/QuibTweenRotate.h"
#include "kit/ui/QuibTweenScale.h"
#include "kit/ui/QuibTweenShowOrHide.h"
#include "kit/ui/QuibUIAnchor.h"
#include "kit/ui/QuibUIDragButton.h"
#include "kit/ui/QuibUINormalButton.h"
#include "kit/ui/QuibUISelectableButton.h"
#include "kit/ui/QuibUITweenScaleButton.h"
#include "kit/ui/SafeAreaChildAntiFitter.h"
#include "kit/ui/SafeAreaFitter.h"
#include "kit/ui/SimpleAlertView.h"
#include "kit/ui/SpriteAnimaton.h"
#include "kit/ui/UIAutoActive.h"
#include "kit/ui/UIAutoRotate.h"
#include "kit/ui/UIAutoTransform.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "presentation/RegisterPresentation.h"

namespace kit {
namespace {

// The named value types that scene files and records name.
void RegisterValueTypes(meta::Registry& registry) {
    // The ranges, optionals and detectable values are entered with neither base nor interface.
    registry.Type<QuibFloatRange>();
    registry.Type<QuibIntRange>();
    registry.Type<QuibColorRange>();
    registry.Type<QuibVector3Range>();

    // The optional form of a range has a line of its own beside the plain range: QuibFloatRange
    // above, QuibOptionalFloatRangeProperty here. A new range that is used in both forms needs
    // both lines.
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

    // The only type in this group that is entered with an interface; code that works through
    // IQuibTimerData depends on this link being kept.
    registry.Type<QuibTimerData>().Implements<IQuibTimerData>();
}

// These are not all of the kit's signals: the gesture signals are entered in RegisterTouch, and
// SaveImageSignal stands beside its command in RegisterKit. Look in those places too before adding
// one.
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

// Two separate roots sit on GameView here. The single modules descend from QuibModuleBase, while
// QuibMainController descends from QuibModuleContainer, so the main controller has no
// QuibModuleBase in its registered chain and does not count as a module.
void RegisterModules(meta::Registry& registry) {
    registry.Type<QuibModuleBase>().Base<presentation::GameView>();
    registry.Type<QuibModuleContainer>().Base<presentation::GameView>();
    registry.Type<QuibSceneModuleBase>().Base<QuibModuleBase>();
    registry.Type<QuibStartModule>().Base<QuibModuleBase>();
    registry.Type<QuibUIBasicModule>().Base<QuibModuleBase>();
    registry.Type<QuibLocalizationModule>().Base<QuibModuleBase>();
    registry.Type<QuibMainController>().Base<QuibModuleContainer>();
}

// The generic scene, the generic popup and the back button helper each name IBackButtonListener
// themselves, because their common base, GameView, is not entered with it in this code.
void RegisterScenes(meta::Registry& registry) {
    registry.Type<QuibSceneSwitchControl>().Base<presentation::GameView>();
    // Transitions sit directly on Behaviour, unlike the GameView types around them, so they cannot
    // be treated as views.
    registry.Type<QuibSceneTransitionBase>().Base<eng::Behaviour>();
    registry.Type<QuibGenericSceneBase>()
        .Base<presentation::GameView>()
        .Implements<kernel::IBackButtonListener>();
    // PermissionPopupControl and GameAgeGateManagerView, both entered in RegisterKit, name this
    // type as their base, so a change to its base or interface reaches them as well.
    registry.Type<QuibGenericPopupBase>()
        .Base<presentation::GameView>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<BackButtonListenHelper>()
        .Base<presentation::GameView>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<QuibPrivacyPolicyButton>().Base<QuibUINormalButton>();
}

// Enters the buttons and the pieces used around them: id and audio properties, lock state and
// localised views. The button classes form a tree under QuibUINormalButton.
void RegisterButtons(meta::Registry& registry) {
    registry.Type<QuibUIButtonIDProperty>();
    registry.Type<QuibUIButtonAudioProperty>();
    registry.Type<QuibLockableStateControl>().Base<presentation::GameView>();
    registry.Type<QuibLocalizeView>().Base<presentation::GameView>();
    // Similar names do not mean a shared base: QuibLocalizeView is a GameView, while
    // GameUILocalizeView and GameLogoUILocalize are plain Behaviours.
    registry.Type<GameUILocalizeView>().Base<eng::Behaviour>();
    registry.Type<GameLogoUILocalize>().Base<eng::Behaviour>();
    // The three pointer interfaces are stated once, here. The buttons below name this type as
    // their base and do not repeat them, so dropping one here takes it from the whole tree.
    registry.Type<QuibUINormalButton>()
        .Base<presentation::GameView>()
        .Implements<eng::PointerDownHandler>()
        .Implements<eng::PointerUpHandler>()
        .Implements<eng::PointerClickHandler>();
    // Adds the three drag interfaces to the pointer ones of its base. QuibScrollDragButton,
    // entered in RegisterKit, extends the chain further: QuibScrollDragButton, QuibUIDragButton,
    // QuibUINormalButton, GameView.
    registry.Type<QuibUIDragButton>()
        .Base<QuibUINormalButton>()
        .Implements<eng::BeginDragHandler>()
        .Implements<eng::DragHandler>()
        .Implements<eng::EndDragHandler>();
    registry.Type<QuibUISelectableButton>().Base<QuibUINormalButton>();
    registry.Type<QuibUITweenScaleButton>().Base<QuibUINormalButton>();
    registry.Type<QuibScoundButton>().Base<QuibUINormalButton>();
    registry.Type<QuibStartButton>().Base<QuibUINormalButton>();
    registry.Type<QuibResetButton>().Base<QuibUINormalButton>();
    registry.Type<QuibTermsOfUseButton>().Base<QuibUINormalButton>();
}

// The gesture signals, the gesture host and the scenes' touch control.
void RegisterTouch(meta::Registry& registry) {
    registry.Type<TapGestureSignal>();
    registry.Type<DragGestureSignal>();
    registry.Type<PinchGestureSignal>();
    registry.Type<SwipeGestureSignal>();
    registry.Type<TwoFingerDragGestureSignal>();
    registry.Type<TwistGestureSignal>();
    registry.Type<DownEventSignal>();
    registry.Type<UpEventSignal>();
    registry.Type<EnableFingerGestureSignal>();
    // Not a gesture: its counterpart, RequestGeneralLocalNotificationCommand, is entered in
    // RegisterKit, so the pair is split over two functions and both places matter when it changes.
    registry.Type<RequestGeneralLocalNotificationSignal>();
    registry.Type<QuibFingerGestureController>().Base<presentation::GameView>();
    registry.Type<TouchPriorityControl>().Base<presentation::GameView>();
}

// The tween components, self-running effects and scene tools placed in scenes and templates.
void RegisterSceneComponents(meta::Registry& registry) {
    // Base of the six tweens that follow. TweenAlpha, TweenPosition and TweenScale in RegisterKit
    // are another family, built on LoopingTween, so QuibTweenAlpha and TweenAlpha cannot stand in
    // for each other.
    registry.Type<QuibTweenBase>().Base<eng::Behaviour>();
    registry.Type<QuibTweenAlpha>().Base<QuibTweenBase>();
    registry.Type<QuibTweenAnchoredPosition>().Base<QuibTweenBase>();
    registry.Type<QuibTweenColor>().Base<QuibTweenBase>();
    registry.Type<QuibTweenPosition>().Base<QuibTweenBase>();
    registry.Type<QuibTweenRotate>().Base<QuibTweenBase>();
    registry.Type<QuibTweenScale>().Base<QuibTweenBase>();
    // Sits directly on Behaviour, so in spite of its name it is not one of the QuibTweenBase
    // family.
    registry.Type<QuibTweenShowOrHide>().Base<eng::Behaviour>();

    // The method is given twice, as text and as a member pointer. The compiler checks the pointer
    // but not the text, so after a rename in C++ the pointer must change, while the text has to
    // stay as long as anything looks the method up by it. The same holds for the other Method
    // entries.
    registry.Type<UIAutoActive>().Base<eng::Behaviour>().Method("ShowEffect",
                                                                &UIAutoActive::ShowEffect);
    registry.Type<UIAutoRotate>().Base<eng::Behaviour>().Method("ShowEffect",
                                                                &UIAutoRotate::ShowEffect);
    registry.Type<UIAutoTransform>().Base<eng::Behaviour>();
    registry.Type<QuibUIAnchor>().Base<eng::Behaviour>();
    registry.Type<CircularProgressBar>().Base<eng::Behaviour>();
    registry.Type<SpriteAnimaton>().Base<eng::Behaviour>();

    registry.Type<QuibSceneObjectFollow>().Base<eng::Behaviour>();
    // QuibTransformInfo and QuibRenderQueue are entered without a base, so unlike their neighbours
    // they are not registered as Behaviours.
    registry.Type<QuibTransformInfo>();
    registry.Type<QuibTransformRotate>().Base<eng::Behaviour>();
    registry.Type<QuibRenderQueue>();
    registry.Type<QuibRenderQueueSetter>().Base<eng::Behaviour>();
}

}  // namespace

// Fills the registry with the whole kit. The types are given as template arguments, so their full
// declarations are needed, which is why a new entry usually brings a new include with it.
void RegisterKit(meta::Registry& registry) {
    // The key "kit" guards the whole body. When FirstRegistration answers false nothing below
    // runs, RegisterPresentation included, so a repeated call adds no types.
    if (!registry.FirstRegistration("kit")) return;
    // Runs ahead of the kit's own entries, many of which name presentation::GameView as their
    // base.
    presentation::RegisterPresentation(registry);
    RegisterValueTypes(registry);
    RegisterSceneComponents(registry);
    registry.Type<QuibSkinnedMeshEffect>().Base<presentation::GameView>();
    RegisterSignals(registry);
    RegisterModules(registry);
    RegisterScenes(registry);
    RegisterTouch(registry);
    RegisterButtons(registry);
    registry.Type<QuibPluginManager>().Base<presentation::GameView>();
    // Names the listener interface itself, although its base QuibGenericPopupBase is entered with
    // it too. GameAgeGateManagerView below does the same.
    registry.Type<PermissionPopupControl>()
        .Base<QuibGenericPopupBase>()
        .Implements<kernel::IBackButtonListener>();
    // The records and the two commands after them are entered without a base. The two settings
    // types that follow are DataAssets, so they are not components to be placed on an object.
    registry.Type<QuibGlobalData>();
    registry.Type<QuibGlobalRecordModel>();
    registry.Type<QuibCurrencyStateModel>();
    registry.Type<QuibAudioMuteCommand>();
    registry.Type<QuibLanguageCommand>();
    registry.Type<QuibDebugSettingsData>().Base<eng::DataAsset>();
    registry.Type<GlobalSettingData>().Base<eng::DataAsset>();
    // The only entry that names IApplicationPreInit or IService. It needs both links as well as
    // its Behaviour base to be usable in all three roles.
    registry.Type<GameAssetPreInitSample>()
        .Base<eng::Behaviour>()
        .Implements<kernel::IApplicationPreInit>()
        .Implements<kernel::IService>();
    registry.Type<QuibABTestControl>().Base<eng::Behaviour>();
    // The looping tweens below get their Behaviour base through this type and do not name it
    // themselves.
    registry.Type<LoopingTween>().Base<eng::Behaviour>();
    registry.Type<TweenAlpha>().Base<LoopingTween>();
    registry.Type<TweenPosition>().Base<LoopingTween>();
    registry.Type<TweenScale>().Base<LoopingTween>();
    registry.Type<QBAnimationData>();
    registry.Type<QBCharacterAnimation>().Base<eng::Behaviour>();
    registry.Type<QBGuideArea>().Base<eng::Behaviour>();
    registry.Type<QBGuideDrag>().Base<eng::Behaviour>();
    registry.Type<QBGuideCircle>().Base<eng::Behaviour>();
    registry.Type<QBGuideManager>().Base<eng::Behaviour>();
    registry.Type<ResourceAsyncHelper>().Base<eng::Behaviour>();
    registry.Type<RequestGeneralLocalNotificationCommand>();
    // An alert is a plain Behaviour and an IBackButtonOwner, not a QuibGenericPopupBase with an
    // IBackButtonListener, so code that handles the kit's popups through those types does not
    // cover it. Its two click methods are entered by text name, one for each button handler.
    registry.Type<SimpleAlertView>()
        .Base<eng::Behaviour>()
        .Implements<IBackButtonOwner>()
        .Method("OnButtonClick", &SimpleAlertView::OnButtonClick)
        .Method("OnOtherButtonClick", &SimpleAlertView::OnOtherButtonClick);
    registry.Type<SafeAreaFitter>().Base<eng::Behaviour>();
    registry.Type<SafeAreaChildAntiFitter>().Base<eng::Behaviour>();
    // The signal is kept next to its command here, apart from the group in RegisterSignals.
    registry.Type<SaveImageSignal>();
    registry.Type<SaveImageCommand>();
    registry.Type<QBRotate>().Base<eng::Behaviour>();
    registry.Type<QBLog>().Base<eng::Behaviour>();
    registry.Type<GridInfo>();
    registry.Type<QuibScrollControl>().Base<eng::Behaviour>();
    // Gets both its pointer and its drag interfaces through QuibUIDragButton, so none are listed
    // here.
    registry.Type<QuibScrollDragButton>().Base<QuibUIDragButton>();

    // The age gate.
    registry.Type<GameAgeGateDragView>().Base<eng::Behaviour>();
    // The manager is a popup and takes part in back button handling, while the drag view above is
    // a plain Behaviour.
    registry.Type<GameAgeGateManagerView>()
        .Base<QuibGenericPopupBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<QuibPrivacyPolicyButton>().Base<QuibUINormalButton>();
    // The interface is entered by itself, with no base; a class that implements it has to name it
    // in its own entry.
    registry.Type<IQuibAdsControl>();
}

}  // namespace kit
