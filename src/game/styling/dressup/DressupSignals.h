#pragma once
// The dress-up's signals, bound by DressupModule: those the first-time guidance hears, and the
// role view's report.
#include "game/core/common/DressupPanelSignals.h"
#include "platform/ioc/Signal.h"

namespace role {
class QuibRoleEntity;
}  // namespace role

namespace game {

// After each change the role view made.
class DressupRoleDressChangedSignal : public ioc::Signal<role::QuibRoleEntity*> {};

}  // namespace game
