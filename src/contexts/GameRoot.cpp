/*
 * Creates the game context on this component and keeps its object across scene loads; on
 * destruction it sends the destroy signal first, then has the tree's first context remove this
 * one.
 */
#include "contexts/GameRoot.h"

#include "engine/SceneObject.h"

namespace kernel {

GameRoot::GameRoot() = default;
GameRoot::~GameRoot() = default;

void GameRoot::Init(eng::SceneObject& parent) {
    context_ = std::make_unique<GameContext>(*this);
    Owner()->DontDestroyOnLoad();  // while it is still a root object
    Owner()->GetTransform().SetParent(&parent.GetTransform());
}

void GameRoot::OnDestroyed() {
    if (!context_) return;
    context_->SendOnDestroySignal();
    if (ioc::Context* first = ioc::Context::First(); first && first != context_.get())
        first->RemoveContext(*context_);
}

}  // namespace kernel
