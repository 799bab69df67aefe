#pragma once
// The dress-up's signals, bound by DressupModule in this order.
#include <vector>

#include "platform/ioc/Signal.h"

namespace role {
class QuibRoleDressItemHolder;
class QuibRoleEntity;
}  // namespace role

namespace game {

struct DressupCategoryConfigData;
class DressupUIItem;

// An item tap: put the item on (true) or take it off.
class DressupChangeRoleDressSignal : public ioc::Signal<role::QuibRoleDressItemHolder*, bool> {};
// After each change the role view made.
class DressupRoleDressChangedSignal : public ioc::Signal<role::QuibRoleEntity*> {};
// A category was chosen (owned by the dress-up configuration).
class DressupDressCategoryChangedSignal : public ioc::Signal<const DressupCategoryConfigData*> {};
// A category's items have slid in: the buttons on show, in order.
class DressupDressPanelItemShowedSignal : public ioc::Signal<std::vector<DressupUIItem*>> {};

}  // namespace game
