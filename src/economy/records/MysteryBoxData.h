#pragma once
// An announced mystery-box prize, and the record of the last one announced, which a double-up
// may grant once more, once.
#include <optional>
#include <string>
#include <vector>

#include "economy/elements/GameElementData.h"

namespace economy {

struct MysteryBoxData {
    MysteryBoxData() = default;
    MysteryBoxData(std::vector<GameElementData> rewards, std::optional<std::string> rewardItemId)
        : rewards(std::move(rewards)), rewardItemId(std::move(rewardItemId)) {}

    std::vector<GameElementData> rewards;     // the amounts granted
    std::optional<std::string> rewardItemId;  // the prize's id; none when nothing was granted

    // The same prize: the same id and the same amounts, values included.
    [[nodiscard]] bool SamePrize(const MysteryBoxData& other) const {
        if (rewardItemId != other.rewardItemId || rewards.size() != other.rewards.size()) {
            return false;
        }
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            const GameElementData& a = rewards[i];
            const GameElementData& b = other.rewards[i];
            if (a.type != b.type || a.key != b.key || a.value != b.value) return false;
        }
        return true;
    }
};

// One shared instance: the box command announces, the double-up command takes.
class MysteryBoxAnnouncements {
public:
    void Announce(const MysteryBoxData& prize) { last_ = prize; }
    // Whether the prize is the last announced one and not doubled yet; it cannot be taken again.
    [[nodiscard]] bool TakeForDoubleUp(const MysteryBoxData& prize) {
        if (!last_ || !last_->SamePrize(prize)) return false;
        last_.reset();
        return true;
    }

private:
    std::optional<MysteryBoxData> last_;
};

}  // namespace economy
