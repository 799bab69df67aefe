#pragma once
// Requests to open the platform games service's own screens; each one instance for the
// application, bound to its command. (The achievements' request is the kernel's, as the economy's
// button sends it.)
#include "platform/ioc/Signal.h"

namespace online {

class RequestShowLeaderboardSignal : public ioc::Signal<> {};

}  // namespace online
