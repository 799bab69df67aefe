#include "app/Game.h"

#include "contexts/RegisterContexts.h"
#include "engine/SceneManager.h"
#include "kit/audio/QuibAudio.h"
#include "kit/localisation/QuibLocalization.h"

namespace app {

void RegisterAll(meta::Registry& registry) { kernel::RegisterContexts(registry); }

// Index 0 checks the expansion file and then loads index 1, where the kernel starts.
void StartGame() {
    // The kit's sound switches and string table live for the process; a run starts them afresh,
    // so that it reads and writes its own preferences as the first run of a process does.
    kit::QuibAudio::Reset();
    kit::QuibLocalization::Clear();
    eng::SceneManager::LoadScene(0);
}

}  // namespace app
