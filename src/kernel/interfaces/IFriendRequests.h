#pragma once
// The player's friend requests as the inbox badge counts them (the online services would
// provide them; until then the null form serves, with no request).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ioc/Signal.h"

namespace kernel {

class IFriendRequests {
public:
    virtual ~IFriendRequests() = default;
    // Requests sent to this player that are still new.
    [[nodiscard]] virtual int32_t NewRequestsCount() const = 0;
};

class NullFriendRequests : public IFriendRequests {
public:
    int32_t NewRequestsCount() const override { return 0; }
};

// Requests that just arrived for this player, by id.
class RequestReceivedSignal : public ioc::Signal<std::vector<std::string>> {};

}  // namespace kernel
