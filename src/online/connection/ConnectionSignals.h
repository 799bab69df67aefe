#pragma once
// Why a server flow stopped, and the signals that tell it; each bound once for the application.
#include <cstdint>

#include "online/connection/OnlineTypes.h"
#include "platform/ioc/Signal.h"

namespace online {

enum class FlowDisconnectReason : int32_t {
    Undefined = 0,
    NoInternet = 1,
    CantReachServer = 2,
    ServerInternalError = 3,
    ExpiredToken = 4,
    SwitchUser = 5,
    ClientUpdateStarted = 6,
};

// Raised by the model synchronisation after every failed server exchange.
class ConnectionDisconnectedSignal : public ioc::Signal<FlowDisconnectReason> {};
class ConnectionAllowUserToSwitchUserSignal : public ioc::Signal<NewSocialPlayerData> {};
class ConnectionAllowUserToStartNewGameSignal : public ioc::Signal<NewSocialPlayerData> {};

}  // namespace online
