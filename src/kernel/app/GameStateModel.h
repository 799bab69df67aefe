#pragma once
// Whether the game has started and which scene started last; a singleton shared across contexts.
#include <string>

namespace kernel {

class GameStateModel {
public:
    bool GameStarted() const { return gameStarted; }
    const std::string& CurrentSceneName() const { return currentSceneName; }
    void StartGame() { gameStarted = true; }
    void StartScene(std::string sceneName) { currentSceneName = std::move(sceneName); }

private:
    bool gameStarted = false;
    std::string currentSceneName;
};

}  // namespace kernel
