#pragma once
// The game context: scene views register here and the kit binds its modules here. It joins the
// main context's tree and adds its own rows.
#include "contexts/BaseContext.h"

namespace kernel {

class GameContext : public BaseContext {
public:
    explicit GameContext(eng::Behaviour& view);

private:
    void BindLifecycle();
    void BindServices();
    // The kit's records that every kit and game module shares.
    void BindKitModels();
    // The gesture signals and the local-notification request, one instance per game context.
    void BindKitSignals();
};

}  // namespace kernel
