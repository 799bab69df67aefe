#include "presentation/RegisterPresentation.h"

#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "presentation/PresentationSignals.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/assets/DownloadSignals.h"
#include "presentation/backkey/BackButtonService.h"
#include "presentation/scenes/SceneCamera.h"
#include "presentation/scenes/SceneManagerEvents.h"
#include "presentation/views/MainView.h"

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

    registry.Type<SceneRequestedSignal>();
    registry.Type<SceneLoadStartedSignal>();
    registry.Type<SceneLoadedSignal>();
    registry.Type<SceneTransitionOutStartedSignal>();
    registry.Type<SceneTransitionOutEndedSignal>();
    registry.Type<SceneTransitionInStartedSignal>();
    registry.Type<SceneTransitionInEndedSignal>();

    registry.Type<BundleManager>().Base<kernel::TaskFactory>();
    registry.Type<AssetManager>()
        .Base<BundleManager>()
        .Implements<kernel::IAssetManager, kernel::IResourceLibrary, kernel::IService>();
    registry.Type<DownloadStartedSignal>();
    registry.Type<DownloadFinishedSignal>();
    registry.Type<DownloadAbortedSignal>();
}

}  // namespace presentation
