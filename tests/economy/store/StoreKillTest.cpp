// A phone killed in the middle of a sale: the payment and the item are saved together or not
// at all, and no acknowledged sale is lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "economy/EconomyFixture.h"
#include "economy/records/CurrencyStateData.h"
#include "economy/records/InventoryStateData.h"

namespace economytest {
namespace {

class StoreKill : public EconomyFixture {};

// What the file holds: soft held and soft3 owned.
std::pair<long, long> Saved(data::GameDB& db) {
    const auto currency = db.LoadState<economy::CurrencyStateData>();
    const auto inventory = db.LoadState<economy::InventoryStateData>();
    EXPECT_TRUE(currency && inventory);
    long soft = 0, quantity = 0;
    for (const auto& c : currency->currencies) soft += c.key == "soft" ? c.value : 0;
    for (const auto& i : inventory->items) quantity += i.itemConfigId == "soft3" ? i.quantity : 0;
    return {soft, quantity};
}

TEST_F(StoreKill, AKilledSaleLeavesPaymentAndItemTogetherAndKeepsEveryAcknowledgedOne) {
    constexpr long kStart = 3L * 1000000;
    Hold("soft=" + std::to_string(kStart));
    (void)Store();  // models made and loaded before the children fork
    std::mt19937 random(20240502);
    long acknowledged = 0;
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int acks[2];
        ASSERT_EQ(::pipe(acks), 0);
        db->Terminate();  // a connection is never carried into a child process
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(acks[0]);
            // The held records are the parent's; the file is the truth.
            if (!Currency().Load() || !Inventory().Load()) ::_exit(2);
            for (char ack = 1;;) {
                if (Buy("soft3") != economy::BuyItemResultCode::Success) ::_exit(3);
                if (::write(acks[1], &ack, 1) != 1) ::_exit(1);
            }
        }
        ::close(acks[1]);
        char ack = 0;
        ASSERT_EQ(::read(acks[0], &ack, 1), 1);  // selling has begun
        long acks_this_round = 1;
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        while (::read(acks[0], &ack, 1) == 1) ++acks_this_round;
        ::close(acks[0]);

        acknowledged += acks_this_round;
        const auto [soft, quantity] = Saved(*db);
        EXPECT_EQ(soft + 3 * quantity, kStart);
        EXPECT_GE(quantity, acknowledged);
        // at most the one sale the child was killed in beyond what it saw succeed, each round
        EXPECT_LE(quantity, acknowledged + round + 1);
    }
}

}  // namespace
}  // namespace economytest
