/*
 * Describes the presentation types to the meta registry: their base, the interfaces they implement
 * and the methods that can be found by name. RegisterPresentation is the way in; it registers the
 * data types and the shared view bases first, then runs one helper per area, then adds the scene,
 * signal and asset types itself. The helpers hold no state and share only the registry passed to
 * them. Where a base is registered here too, it comes before the types that name it, and the order
 * of the helper calls keeps to that.
 */
#include "presentation/RegisterPresentation.h"

#include "data/RegisterData.h"
#include "engine/EngineJson.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "presentation/PresentationSignals.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/assets/DownloadSignals.h"
#include "presentation/backkey/BackButtonService.h"
#include "presentation/dialog/CanvasGeneralDialog.h"
#include "presentation/dialog/GeneralDialogService.h"
#include "presentation/lists/GoToggleViewList.h"
#include "presentation/lists/ToggleViewList.h"
#include "presentation/modals/AnimatorModalView.h"
#include "presentation/modals/GameModalView.h"
#include "presentation/modals/ModalSignals.h"
#include "presentation/modals/ModalityManager.h"
#include "presentation/modals/ModalsCanvas.h"
#include "presentation/scenes/AssetPreloader.h"
#include "presentation/scenes/ResourcesLoader.h"
#include "presentation/scenes/SceneCamera.h"
#include "presentation/scenes/SceneContextBridge.h"
#include "presentation/scenes/SceneController.h"
#include "presentation/scenes/SceneCrossfade.h"
#include "presentation/scenes/SceneFadeOutIn.h"
#include "presentation/scenes/SceneLoader.h"
#include "presentation/scenes/SceneManager.h"
#include "presentation/scenes/SceneManagerEvents.h"
#include "presentation/scenes/ShaderSceneTransition.h"
#include "presentation/settings/OpenSettingCommand.h"
#include "presentation/settings/OpenSettingsButtonView.h"
#include "presentation/sound/ButtonClickBasicSound.h"
#include "presentation/sound/ButtonClickSound.h"
#include "presentation/sound/GamesServiceButtonView.h"
#include "presentation/sound/LayerToggleButtonView.h"
#include "presentation/sound/PauseGameMusicCommand.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundMapping.h"
#include "presentation/sound/VibrationToggleButtonView.h"
#include "presentation/sound/ViewToggle.h"
#include "presentation/views/MainView.h"
#include "presentation/widgets/GameUIAlertViewContentAdjuster.h"
#include "presentation/widgets/GestureController.h"
#include "presentation/widgets/InnerPopUpOpenClose.h"
#include "presentation/widgets/ShaderProcessor.h"
#include "presentation/widgets/TextUnderLine.h"

namespace presentation {
namespace {

// Needs MainView and ioc::View to be registered already, as StateToggleButtonView and
// ButtonClickSound name them as bases.
void RegisterSound(meta::Registry& registry) {
    registry.Type<SoundManager>();
    registry.Type<SoundManagerReadySignal>();
    registry.Type<VibrationSignal>();
    // The mapping is a data asset, not a behaviour, unlike the player registered next.
    registry.Type<SoundMapping>().Base<eng::DataAsset>();
    registry.Type<SoundManagerPlayer>().Base<eng::Behaviour>();
    // OnClick is registered on this type alone among the toggle buttons: the layer and vibration
    // toggles name it as their base, and the sound and music toggles reach it through
    // LayerToggleButtonView.
    registry.Type<StateToggleButtonView>().Base<MainView>().Method("OnClick",
                                                                   &StateToggleButtonView::OnClick);
    registry.Type<LayerToggleButtonView>().Base<StateToggleButtonView>();
    registry.Type<SoundToggleButtonView>().Base<LayerToggleButtonView>();
    registry.Type<MusicToggleButtonView>().Base<LayerToggleButtonView>();
    registry.Type<VibrationToggleButtonView>().Base<StateToggleButtonView>();
    // The cast picks the overload of OpenView that takes an int, since the bare address of an
    // overloaded method does not say which one is meant.
    registry.Type<ViewToggle>().Base<eng::Behaviour>().Method(
        "OpenView", static_cast<void (ViewToggle::*)(int)>(&ViewToggle::OpenView));
    registry.Type<ButtonClickBasicSound>().Base<eng::Behaviour>();
    registry.Type<ButtonClickSound>().Base<ioc::View>();
    registry.Type<PauseGameMusicCommand>();
}

// The signal and the command are registered without a base, while the button is a MainView whose
// click handler is found by the name "OnClick".
void RegisterSettings(meta::Registry& registry) {
    registry.Type<RequestOpenSettingsSignal>();
    registry.Type<OpenSettingCommand>();
    registry.Type<OpenSettingsButtonView>().Base<MainView>().Method(
        "OnClick", &OpenSettingsButtonView::OnClick);
}

void RegisterWidgets(meta::Registry& registry) {
    registry.Type<GestureController>().Base<ioc::View>();
    registry.Type<TextUnderLine>().Base<eng::Behaviour>();
    registry.Type<InnerPopUpHideHudElementsSignal>();
    // The text given to Method is separate from the member pointer. Renaming OpenPanel in C++
    // leaves the registered name as it was, and changing the text alone still compiles but alters
    // the name under which the method is registered.
    registry.Type<InnerPopUpOpenClose>()
        .Base<ioc::View>()
        .Method("OpenPanel", &InnerPopUpOpenClose::OpenPanel)
        .Method("ClosePanel", &InnerPopUpOpenClose::ClosePanel);
    registry.Type<GameUIAlertViewContentAdjuster>().Base<eng::Behaviour>();
}

// Two separate families meet here. AppModalView and AnimatorModalView descend straight from
// eng::Behaviour, while BaseModalView and CanvasGeneralDialog descend from GameView, which must
// therefore be registered before this runs.
void RegisterModals(meta::Registry& registry) {
    registry.Type<AppModalView>().Base<eng::Behaviour>().Method("Close", &AppModalView::Close);
    // The two completion methods are registered by name beside the inherited Close, which is
    // registered on AppModalView.
    registry.Type<AnimatorModalView>()
        .Base<AppModalView>()
        .Method("OnOpenAnimationComplete", &AnimatorModalView::OnOpenAnimationComplete)
        .Method("OnCloseAnimationComplete", &AnimatorModalView::OnCloseAnimationComplete);
    // The back button interface is declared on the base; CanvasGeneralDialog below names only
    // BaseModalView and adds no interface of its own.
    registry.Type<BaseModalView>().Base<GameView>().Implements<kernel::IBackButtonListener>();
    registry.Type<ModalOpenedSignal>();
    registry.Type<ModalClosedSignal>();
    // Implements lists the service's own interface together with kernel::IService, as it does for
    // the dialog service below.
    registry.Type<ModalityManager>()
        .Base<kernel::FrameService>()
        .Implements<kernel::IModalityManager, kernel::IService>();
    registry.Type<ModalsCanvas>().Base<eng::Behaviour>().Implements<IModalsCanvas>();
    registry.Type<GeneralDialogService>()
        .Base<kernel::FrameService>()
        .Implements<kernel::IGeneralDialogService, kernel::IService>();
    registry.Type<CanvasGeneralDialog>()
        .Base<BaseModalView>()
        .Method("OnCloseClick", &CanvasGeneralDialog::OnCloseClick)
        .Method("Close", &CanvasGeneralDialog::Close);
}

// The lists as the content names them: over scene components, any data and text ids.
void RegisterLists(meta::Registry& registry) {
    // The names are passed as text because these are templates: content can then say
    // "presentation::GenericViewList" with no template arguments. The empty brackets take the
    // default arguments, and both derived lists name this same instantiation as their base.
    registry.Type<GenericViewList<>>("presentation::GenericViewList").Base<eng::Behaviour>();
    registry.Type<ToggleViewList<>>("presentation::ToggleViewList").Base<GenericViewList<>>();
    // The base is GenericViewList, not ToggleViewList, so the registry sees the two toggle lists
    // as siblings.
    registry.Type<GoToggleViewList<>>("presentation::GoToggleViewList").Base<GenericViewList<>>();
    registry.Type<GoToggle>().Base<eng::Behaviour>();
}

}  // namespace

void RegisterPresentation(meta::Registry& registry) {
    // The check comes before everything else, so when it fails nothing below runs, RegisterData
    // included.
    if (!registry.FirstRegistration("presentation")) return;
    data::RegisterData(registry);
    // These three form the chain ioc::View, GameView, MainView. The helpers called below name them
    // as bases, so the chain has to stay above those calls.
    registry.Type<ioc::View>().Base<eng::Behaviour>();
    registry.Type<GameView>().Base<ioc::View>();
    registry.Type<MainView>().Base<GameView>();
    registry.Type<BackButtonService>()
        .Base<MainView>()
        .Implements<kernel::IBackButtonService, kernel::IService>();
    registry.Type<SceneCamera>().Base<GameView>();
    registry.Type<SceneManagerEvents>();
    registry.Type<GamesServiceButtonView>().Base<MainView>();
    // GameModalView is a MainView and so stands outside both modal families of RegisterModals; its
    // Close and animation methods are registered separately for that reason.
    registry.Type<GameModalView>()
        .Base<MainView>()
        .Method("Close", &GameModalView::Close)
        .Method("OnCloseAnimationComplete", &GameModalView::OnCloseAnimationComplete);

    RegisterModals(registry);
    RegisterLists(registry);
    RegisterSound(registry);
    RegisterSettings(registry);
    RegisterWidgets(registry);
    registry.Type<SceneContextBridge>().Base<ioc::View>();
    // The controller has a task factory as its base, not a behaviour, and is described by three
    // interfaces: resource library, scene controller and back button listener.
    registry.Type<SceneController>()
        .Base<kernel::TaskFactory>()
        .Implements<kernel::IResourceLibrary, kernel::ISceneController,
                    kernel::IBackButtonListener>();
    // The scene's entry and exit sides start from separate bases. AssetPreloader extends the entry
    // and adds IResourceLibrary, while the fade, crossfade and shader transitions extend the exit
    // through SceneTransition.
    registry.Type<SceneEntry>().Base<eng::Behaviour>().Implements<ISceneEntry>();
    registry.Type<AssetPreloader>().Base<SceneEntry>().Implements<kernel::IResourceLibrary>();
    registry.Type<SceneExit>().Base<eng::Behaviour>().Implements<kernel::ISceneExit>();
    registry.Type<SceneTransition>().Base<SceneExit>();
    registry.Type<SceneFadeOutIn>().Base<SceneTransition>();
    registry.Type<SceneCrossfade>().Base<SceneTransition>();
    registry.Type<ShaderSceneTransition>().Base<SceneTransition>();
    registry.Type<SceneManager>()
        .Base<kernel::FrameService>()
        .Implements<kernel::ISceneManager, kernel::IService>();
    // ObjectHider is registered for its own sake and as the base of SceneLoader on the next line.
    registry.Type<ObjectHider>().Base<eng::Behaviour>();
    registry.Type<SceneLoader>().Base<ObjectHider>();
    registry.Type<ResourcesLoader>().Base<eng::Behaviour>().Implements<ISceneLoadAction>();
    registry.Type<ShaderProcessor>().Base<eng::ImageEffect>();

    // The scene signals are registered without naming their ioc::Signal<std::string> base, so the
    // registry is told only of the concrete types. A signal added to PresentationSignals.h needs
    // its own line here or in a helper, as RequestOpenSettingsSignal has in RegisterSettings.
    registry.Type<SceneRequestedSignal>();
    registry.Type<SceneLoadStartedSignal>();
    registry.Type<SceneLoadedSignal>();
    registry.Type<SceneTransitionOutStartedSignal>();
    registry.Type<SceneTransitionOutEndedSignal>();
    registry.Type<SceneTransitionInStartedSignal>();
    registry.Type<SceneTransitionInEndedSignal>();

    // BundleManager goes first as the base of AssetManager, which adds the asset manager, resource
    // library and service interfaces on top of it.
    registry.Type<BundleManager>().Base<kernel::TaskFactory>();
    registry.Type<AssetManager>()
        .Base<BundleManager>()
        .Implements<kernel::IAssetManager, kernel::IResourceLibrary, kernel::IService>();
    registry.Type<DownloadStartedSignal>();
    registry.Type<DownloadFinishedSignal>();
    registry.Type<DownloadAbortedSignal>();
}

}  // namespace presentation
