#pragma once
// The current match, the state record "matchState": its players (normally the local player
// alone) and the level played with the seed of its random numbers.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/db/IStateData.h"
#include "economy/records/PlayerMatchData.h"

namespace economy {

struct LevelMatchData {
    std::optional<std::string> levelConfigId;  // none when the match has no level
    int32_t seed = 0;

    template <class V>
    void Fields(V& v) {
        v("levelConfigId", levelConfigId);
        v("seed", seed);
    }

    // "[LevelMatchData: LevelConfigId=3, Seed=42]"
    std::string ToString() const;
};

struct MatchStateData : data::IStateData {
    std::vector<PlayerMatchData> playersMatchData;
    std::optional<LevelMatchData> levelMatchData;

    template <class V>
    void Fields(V& v) {
        v("playersMatchData", playersMatchData);
        v("levelMatchData", levelMatchData);
    }

    std::string GetStateName() const override { return "matchState"; }
    // "MatchStateData: LevelData:[LevelMatchData: ...], Players:{...}"
    std::string ToLogString() const override;
    std::unique_ptr<data::IStateData> Clone() const override {
        return std::make_unique<MatchStateData>(*this);
    }
};

}  // namespace economy
