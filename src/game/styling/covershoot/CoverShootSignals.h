#pragma once
// The cover shoot scene's signals, bound by QuibCoverShootModule in this order. Only the shot
// frames send one (CSCoverShowSingal); the others are bound for screens that want them.
#include <functional>

#include "platform/ioc/Signal.h"

namespace game {

// True just before a shot frame captures, false once the shot is written.
class CSCoverShowSingal : public ioc::Signal<bool> {};
class CSStartSelectedSingal : public ioc::Signal<int> {};
class CSRetrySingal : public ioc::Signal<> {};
class CSCreateStarSignal : public ioc::Signal<int, int, std::function<void(int)>> {};

}  // namespace game
