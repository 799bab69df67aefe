#include "app/Game.h"

#include "data/RegisterData.h"
#include "devtools/RegisterDevtools.h"
#include "economy/RegisterEconomy.h"
#include "engine/RegisterEngine.h"
#include "engine/SceneManager.h"
#include "foundation/RegisterFoundation.h"
#include "game/RegisterGame.h"
#include "kernel/RegisterKernel.h"
#include "kernel/contexts/RegisterContexts.h"
#include "kit/RegisterKit.h"
#include "meta/Registry.h"
#include "online/RegisterOnline.h"
#include "platform/RegisterPlatform.h"
#include "presentation/RegisterPresentation.h"
#include "publishing/RegisterPublishing.h"

namespace app {

namespace {
// Index 0 is the first scene's own start-up; the kernel starts in the scene after it.
constexpr int kStartupSceneIndex = 1;
}  // namespace

void RegisterAll(meta::Registry& registry) {
    eng::RegisterEngine(registry);
    platform::RegisterPlatform(registry);
    foundation::RegisterFoundation(registry);
    kernel::RegisterKernel(registry);
    data::RegisterData(registry);
    presentation::RegisterPresentation(registry);
    kit::RegisterKit(registry);
    economy::RegisterEconomy(registry);
    publishing::RegisterPublishing(registry);
    online::RegisterOnline(registry);
    game::RegisterGame(registry);
    devtools::RegisterDevtools(registry);
    kernel::RegisterContexts(registry);
}

void StartGame() { eng::SceneManager::LoadScene(kStartupSceneIndex); }

}  // namespace app
