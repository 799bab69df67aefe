#pragma once
// Asks the HUD to hide (true) or show again (false) while an inner panel is open. Shared by every
// context.
#include "platform/ioc/Signal.h"

namespace presentation {

class InnerPopUpHideHudElementsSignal : public ioc::Signal<bool> {};

}  // namespace presentation
