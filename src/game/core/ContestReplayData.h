#pragma once
// The saved shows in the role record, oldest first. The contest writes and reads the entries; the
// record keeps each one as the contest wrote it.
#include <vector>

#include "meta/Json.h"

namespace game {

struct ContestReplayData {
    std::vector<meta::Json> replayData;

    template <class V>
    void Fields(V& v) {
        v("replayData", replayData);
    }

    void Init() { replayData.clear(); }
};

}  // namespace game
