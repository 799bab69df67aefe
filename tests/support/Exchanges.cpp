/*
 * Gives real transfers time to progress while a test steps virtual frames: RunUntilAnswered checks
 * its condition and, on each miss, lets SettleExchanges wait.
 */
#include "support/Exchanges.h"

#include <chrono>
#include <thread>

#include "engine/net/WebTransfers.h"

namespace testsupport {

void SettleExchanges() {
    auto& transfers = eng::WebTransfers::Current();
    const std::size_t running = transfers.RunningCount();
    if (running == 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(300));
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(5);
    // One transfer fewer ends the wait, not all of them; 5 ms is the limit otherwise.
    while (transfers.RunningCount() >= running && std::chrono::steady_clock::now() < deadline) {
        transfers.PollWaiting(1);
    }
}

bool RunUntilAnswered(eng::test::TestEngine& engine, const std::function<bool()>& done,
                      int maxFrames) {
    return engine.RunUntil(
        [&] {
            if (done()) return true;
            SettleExchanges();
            return false;
        },
        maxFrames);
}

}  // namespace testsupport
