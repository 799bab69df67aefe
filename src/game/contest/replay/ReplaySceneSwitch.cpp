/*
 * Changes scenes in one coroutine whose waits fix the order of the stages. An operation that comes
 * back null skips only its own wait, and the later stages still run.
 */
#include "game/contest/replay/ReplaySceneSwitch.h"

#include <memory>

#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/resources/ResourceManager.h"

namespace game {

// Both names are taken by value because the coroutine outlives the call: a reference to a caller's
// temporary would dangle after the first wait.
eng::Routine ReplaySceneSwitch::Switch(std::string from, std::string to) {
    // They belong to the scene left and would outlive it here.
    kit::QuibMainHolder::SetCanvas_UI(nullptr);
    kit::QuibMainHolder::SetUICamera(nullptr);
    if (auto unload = eng::SceneManager::UnloadSceneAsync(from))
        co_yield std::static_pointer_cast<eng::AsyncOperation>(unload);
    if (auto empty = kit::ResourceManager::LoadSceneAsync("Empty"))
        co_yield std::static_pointer_cast<eng::AsyncOperation>(empty);
    co_yield eng::EndOfFrame{};
    (void)eng::Resources::UnloadUnusedAssets();
    co_yield eng::EndOfFrame{};
    if (auto next = kit::ResourceManager::LoadSceneAsync(to))
        co_yield std::static_pointer_cast<eng::AsyncOperation>(next);
}

}  // namespace game
