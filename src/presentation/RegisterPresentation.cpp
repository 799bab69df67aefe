#include "presentation/RegisterPresentation.h"

#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "presentation/PresentationSignals.h"
#include "presentation/backkey/BackButtonService.h"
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
#include "presentation/views/MainView.h"
#include "presentation/widgets/ShaderProcessor.h"

namespace presentation {

void RegisterPresentation(meta::Registry& registry) {
    registry.Type<ioc::View>().Base<eng::Behaviour>();
    registry.Type<GameView>().Base<ioc::View>();
    registry.Type<MainView>().Base<GameView>();
    registry.Type<BackButtonService>()
        .Base<MainView>()
        .Implements<kernel::IBackButtonService, kernel::IService>();
    registry.Type<SceneCamera>().Base<GameView>();
    registry.Type<SceneManagerEvents>();
    registry.Type<SceneContextBridge>().Base<ioc::View>();
    registry.Type<SceneController>()
        .Base<kernel::TaskFactory>()
        .Implements<kernel::IResourceLibrary, kernel::ISceneController,
                    kernel::IBackButtonListener>();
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
    registry.Type<ObjectHider>().Base<eng::Behaviour>();
    registry.Type<SceneLoader>().Base<ObjectHider>();
    registry.Type<ResourcesLoader>().Base<eng::Behaviour>().Implements<ISceneLoadAction>();
    registry.Type<ShaderProcessor>().Base<eng::ImageEffect>();

    registry.Type<SceneRequestedSignal>();
    registry.Type<SceneLoadStartedSignal>();
    registry.Type<SceneLoadedSignal>();
    registry.Type<SceneTransitionOutStartedSignal>();
    registry.Type<SceneTransitionOutEndedSignal>();
    registry.Type<SceneTransitionInStartedSignal>();
    registry.Type<SceneTransitionInEndedSignal>();
}

}  // namespace presentation
