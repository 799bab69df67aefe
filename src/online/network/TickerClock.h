#pragma once
// The ticker's clock: the game clock while the network check reports a connection, so that
// timers run on the server's time when the device is online.
#include <memory>

#include "kernel/interfaces/IGameClock.h"
#include "kernel/ticker/ITickerClock.h"
#include "online/network/NetworkCheck.h"

namespace online {

class TickerClock : public kernel::ITickerClock {
public:
    template <class I>
    void Inject(I& in) {
        in(gameClock);
        in(networkCheck);
    }

    [[nodiscard]] bool HasInternetConnection() override;
    // The game clock's local date and time on the system clock's scale (only differences of two
    // readings are used, so the missing zone does not matter).
    [[nodiscard]] TimePoint GetLocalTime() override;

    std::shared_ptr<kernel::IGameClock> gameClock;
    std::shared_ptr<NetworkCheck> networkCheck;
};

}  // namespace online
