#pragma once
// The season trophies in the role record: how many of each of the nine designs were earned, the
// number of the next one, and whether a new one waits to be presented.
#include <cstdint>
#include <vector>

namespace game {

struct TrophyData {
    static constexpr int kDesignCount = 9;

    std::vector<int32_t> m_CountData;
    int32_t seasonIndex = 0;
    bool needPlay = false;

    template <class V>
    void Fields(V& v) {
        v("m_CountData", m_CountData);
        v("seasonIndex", seasonIndex);
        v("needPlay", needPlay);
    }

    // No trophies yet; the first season won earns design 1.
    void Init();
};

}  // namespace game
