#pragma once
// The player's claims of every schedule, in the order of claiming (state "rewardState"), and the
// result of a weighted random claim.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/db/IStateData.h"
#include "economy/elements/GameElementData.h"

namespace economy {

struct RewardItemData {
    std::string rewardItemConfigId;
    std::string rewardConfigId;
    std::string rewardDate;  // the game clock's server text of the claim

    template <class V>
    void Fields(V& v) {
        v("rewardItemConfigId", rewardItemConfigId);
        v("rewardConfigId", rewardConfigId);
        v("rewardDate", rewardDate);
    }
};

struct RewardStateData : data::IStateData {
    std::vector<RewardItemData> rewards;

    template <class V>
    void Fields(V& v) {
        v("rewards", rewards);
    }

    std::string GetStateName() const override { return "rewardState"; }
    std::string ToLogString() const override;
    std::unique_ptr<data::IStateData> Clone() const override {
        return std::make_unique<RewardStateData>(*this);
    }
};

struct RewardData {
    std::vector<GameElementData> rewards;
    std::optional<std::string> rewardItemId;  // none when nothing was picked
};

}  // namespace economy
