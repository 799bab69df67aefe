#pragma once
// The saved shows in the role record, oldest first; nothing removes an entry.
#include <vector>

#include "game/core/ContestReplayItemData.h"

namespace game {

struct ContestReplayData {
    std::vector<ContestReplayItemData> replayData;

    template <class V>
    void Fields(V& v) {
        v("replayData", replayData);
    }

    void Init() { replayData.clear(); }
    // Appends the show; a missing one is ignored. Saving is the caller's.
    void AddContestReplayData(const ContestReplayItemData* item) {
        if (item) replayData.push_back(*item);
    }
};

}  // namespace game
