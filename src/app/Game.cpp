#include "app/Game.h"

#include "contexts/RegisterContexts.h"
#include "data/RegisterData.h"
#include "devtools/RegisterDevtools.h"
#include "economy/RegisterEconomy.h"
#include "engine/RegisterEngine.h"
#include "engine/SceneManager.h"
#include "foundation/RegisterFoundation.h"
#include "game/RegisterGame.h"
#include "kernel/RegisterKernel.h"
#include "kit/RegisterKit.h"
#include "meta/Registry.h"
#include "online/RegisterOnline.h"
#include "platform/RegisterPlatform.h"
#include "presentation/RegisterPresentation.h"
#include "publishing/RegisterPublishing.h"

namespace app {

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

// Index 0 checks the expansion file and then loads index 1, where the kernel starts.
void StartGame() { eng::SceneManager::LoadScene(0); }

}  // namespace app
