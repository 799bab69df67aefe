#pragma once
// How far the player has come: the state record "progressState". Friends' records carry their
// progress in the same shape.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/db/IStateData.h"
#include "economy/elements/GameElementData.h"

namespace economy {

struct ProgressStateData : data::IStateData {
    int32_t maxLevel = 0;  // highest level won
    int32_t xp = 0;
    int32_t topScore = 0;  // best match score
    int32_t rankIndex = 0;
    std::vector<GameElementData> progress;  // free counters, normally of type State

    template <class V>
    void Fields(V& v) {
        v("maxLevel", maxLevel);
        v("xp", xp);
        v("topScore", topScore);
        v("rankIndex", rankIndex);
        v("progress", progress);
    }

    std::string GetStateName() const override { return "progressState"; }
    // "ProgressStateData: Progress:{...}, maxLevel:1, rank:0, xp:10, topScore:500"
    std::string ToLogString() const override;
    std::unique_ptr<data::IStateData> Clone() const override {
        return std::make_unique<ProgressStateData>(*this);
    }
};

}  // namespace economy
