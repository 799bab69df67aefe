/*
 * Turns a watched ad's reward into a currency or inventory increase, after filtering out results
 * that must grant nothing.
 */
#include "publishing/ads/RewardedAdResultHandlerCommand.h"

#include "engine/Console.h"

namespace publishing {

void RewardedAdResultHandlerCommand::Execute() {
    eng::Console::Log(std::string("RewardedAdResultHandlerCommand.Execute - watched ad result:") +
                      (watched ? "True" : "False"));
    if (!watched) return;
    using Type = economy::GameElementType;
    // Tested before the value, so a State reward of zero leaves quietly instead of logging the
    // warning below.
    if (reward.type == Type::State) return;
    if (reward.value <= 0) {
        eng::Console::LogWarning(
            "RewardedAdResultHandlerCommand - reward without a positive value "
            "grants nothing: " +
            reward.ToString());
        return;
    }
    // Currency takes the whole reward, items its key and value.
    if (reward.type == Type::Currency) {
        (void)currencyStateModel->IncreaseCurrency(reward);
    } else if (reward.type == Type::Item) {
        (void)inventoryStateModel->IncreaseQuantity(reward.key, reward.value);
    }
}

}  // namespace publishing
