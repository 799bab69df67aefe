#pragma once
// The make-up and hair station's signals, bound by MakeupModule in this order.
#include "game/core/MakeupRoleData.h"
#include "platform/ioc/Signal.h"

namespace game {

class MakeupCategoryButton;

// A category was chosen (the button, owned by the panel).
class MakeupCategoryClickSignal : public ioc::Signal<MakeupCategoryButton*> {};
// A choice was applied or cleared; a hair colour sends {Hair, 0}.
class MakeupItemClickSignal : public ioc::Signal<MakeupRoleItemData> {};

}  // namespace game
