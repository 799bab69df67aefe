#pragma once
// The dress-up's signals that the first-time guidance hears; the dress-up sends them and binds
// them with its own.
#include <vector>

#include "platform/ioc/Signal.h"

namespace role {
class QuibRoleDressItemHolder;
}  // namespace role

namespace game {

struct DressupCategoryConfigData;
class IDressupPanelItem;

// An item tap: put the item on (true) or take it off.
class DressupChangeRoleDressSignal : public ioc::Signal<role::QuibRoleDressItemHolder*, bool> {};
// A category was chosen (owned by the dress-up configuration).
class DressupDressCategoryChangedSignal : public ioc::Signal<const DressupCategoryConfigData*> {};
// A category's items have slid in: the buttons on show, in order.
// The buttons are owned by the world; valid during the dispatch only.
class DressupDressPanelItemShowedSignal : public ioc::Signal<std::vector<IDressupPanelItem*>> {};

}  // namespace game
