#pragma once
// The clinic's signals, bound by ClinicModule in this order.
#include "game/styling/clinic/ClinicItemId.h"
#include "platform/ioc/Signal.h"

namespace game::clinic {

// A tool was pressed (true: the patient holds still) or has flown back (false).
class ClinicResetAnimSignal : public ioc::Signal<bool> {};
// A tool touched one of its spots.
class ClinicPlayItemAnimSignal : public ioc::Signal<ClinicItemId> {};
// A tool completed once every tracked treatment was done.
class ClinicPlayWinAnimSignal : public ioc::Signal<> {};
// Every tool may be dragged (true) or is locked (false).
class ClinicItemDragSignal : public ioc::Signal<bool> {};
// One treatment completed: one progress step.
class ClinicItemCompleteSignal : public ioc::Signal<> {};
// The hints of one tool's spots on or off.
class ClinicTipsSignal : public ioc::Signal<ClinicItemId, bool> {};
// The shared pointing hand of the spray and cotton spots on or off.
class ClinicHandSignal : public ioc::Signal<bool> {};

}  // namespace game::clinic
