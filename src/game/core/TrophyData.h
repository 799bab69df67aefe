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
    // One trophy of the design due for seasonIndex, to be presented; the next one is due.
    void Add();
    // The design (1..9) waiting to be presented; -1 when none waits.
    int32_t needPlayIndex() const;
    // The count of a design 1..9; 0 for any other number.
    int32_t GetCount(int32_t design) const;
    void SetPlayed() { needPlay = false; }
};

}  // namespace game
