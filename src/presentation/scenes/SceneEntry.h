#pragma once
// The base of a scene's start-up steps: done once a subclass sets `_done`.
#include "engine/Behaviour.h"
#include "presentation/scenes/ISceneEntry.h"

namespace presentation {

class SceneEntry : public eng::Behaviour, public ISceneEntry {
public:
    bool Done() const override { return _done; }

protected:
    bool _done = false;
    bool _active = false;
};

}  // namespace presentation
