#pragma once
// The last start command: marks the game started, puts the kit's main controller under the
// kernel object and binds the back-key service by its class.
#include <memory>

#include "kernel/app/GameStateModel.h"
#include "platform/ioc/Command.h"

namespace kernel {

class StartCommand : public ioc::Command {
public:
    static constexpr const char* kMainController = "QuibMainController";

    std::shared_ptr<GameStateModel> gameStateModel;

    template <class I>
    void Inject(I& in) {
        in(gameStateModel);
    }
    void Execute() override;
};

}  // namespace kernel
