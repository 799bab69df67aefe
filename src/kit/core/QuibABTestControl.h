#pragma once
// A marker component for A/B-test content; it has no behaviour.
#include "engine/Behaviour.h"

namespace kit {

class QuibABTestControl : public eng::Behaviour {};

}  // namespace kit
