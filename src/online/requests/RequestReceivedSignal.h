#pragma once
// The requests that have just arrived for this player (status Sent, receiver the player).
#include <vector>

#include "online/requests/RequestStateData.h"
#include "platform/ioc/Signal.h"

namespace online {

class RequestReceivedSignal : public ioc::Signal<std::vector<RequestStateData>> {};

}  // namespace online
