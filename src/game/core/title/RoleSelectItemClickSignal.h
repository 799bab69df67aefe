#pragma once
// A role select item was clicked: every item of the group redraws its marks.
#include "platform/ioc/Signal.h"

namespace game {

class RoleSelectItemClickSignal : public ioc::Signal<> {};

}  // namespace game
