#pragma once
// A behaviour that a controller's state carries, told when an animator enters and leaves that
// state. The controller names its type; each animator makes one instance per state from the
// registry: registry.Type<MyDispatcher>("game::MyDispatcher").Base<eng::StateBehaviour>().
#include "engine/anim/AnimStateInfo.h"

namespace eng {

class Animator;

class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEntered(Animator& /*animator*/, const AnimStateInfo& /*state*/) {}
    virtual void OnStateExited(Animator& /*animator*/, const AnimStateInfo& /*state*/) {}
};

}  // namespace eng
