#pragma once
// A developer's object that exists only in the kit's god mode: without it the object destroys
// itself at start.
#include "engine/Behaviour.h"

namespace devtools {

class GameDebugObject : public eng::Behaviour {
public:
    void OnStarted() override;
};

}  // namespace devtools
