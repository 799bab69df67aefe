#include "app/Game.h"

#include "contexts/RegisterContexts.h"
#include "engine/SceneManager.h"

namespace app {

void RegisterAll(meta::Registry& registry) { kernel::RegisterContexts(registry); }

// Index 0 checks the expansion file and then loads index 1, where the kernel starts.
void StartGame() { eng::SceneManager::LoadScene(0); }

}  // namespace app
