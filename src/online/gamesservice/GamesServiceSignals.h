#pragma once
// Requests to open the platform games service's own screens; each one instance for the
// application, bound to its command.
#include "platform/ioc/Signal.h"

namespace online {

class RequestShowLeaderboardSignal : public ioc::Signal<> {};
class RequestShowAchievementsSignal : public ioc::Signal<> {};

}  // namespace online
