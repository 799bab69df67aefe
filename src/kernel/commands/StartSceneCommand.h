#pragma once
// Records the scene that has just started in the game state.
#include <memory>
#include <string>

#include "kernel/app/GameStateModel.h"
#include "platform/ioc/Command.h"

namespace kernel {

class StartSceneCommand : public ioc::Command {
public:
    std::string sceneName;  // the signal's payload
    std::shared_ptr<GameStateModel> gameStateModel;

    template <class I>
    void Inject(I& in) {
        in(sceneName);
        in(gameStateModel);
    }
    void Execute() override { gameStateModel->StartScene(sceneName); }
};

}  // namespace kernel
