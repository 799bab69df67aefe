#pragma once
// Where the player hears from. The engine is silent; the listener is kept for the scenes that
// carry one, with the enabled flag every behaviour has.
#include "engine/Behaviour.h"

namespace eng {

class AudioListener : public Behaviour {};

}  // namespace eng
