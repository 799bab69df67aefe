#pragma once
// The component of the "GameRoot" object: it owns the game context.
#include <memory>

#include "contexts/GameContext.h"
#include "engine/Behaviour.h"
#include "platform/ioc/View.h"

namespace kernel {

class GameRoot : public eng::Behaviour, public ioc::IContextView {
public:
    GameRoot();
    ~GameRoot() override;

    // Makes the game context, keeps this object across scene loads and puts it under parent.
    void Init(eng::SceneObject& parent);
    void OnDestroyed() override;

    // Both are the context this component owns.
    kernel::GameContext* Context() const { return context_.get(); }
    ioc::Context* GetContext() const override { return context_.get(); }

private:
    std::unique_ptr<kernel::GameContext> context_;
};

}  // namespace kernel
