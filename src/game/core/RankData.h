#pragma once
// The season's contestant ladder in the role record: sixteen entries (the player is index 4), the
// rivals drawn for the next show and the seat orders of the competitors board.
#include <cstdint>
#include <vector>

namespace game {

struct RankItemData {
    int32_t index = 0;
    bool failed = false;      // eliminated this season
    bool failedShow = false;  // the elimination was shown on the ladder

    template <class V>
    void Fields(V& v) {
        v("index", index);
        v("failed", failed);
        v("failedShow", failedShow);
    }
};

struct RankData {
    static constexpr int kContestantCount = 16;
    static constexpr int32_t kPlayerIndex = 4;
    static constexpr int kRivalsPerShow = 3;

    std::vector<RankItemData> m_ListData;
    std::vector<int32_t> competitorList;
    std::vector<int32_t> role02;
    std::vector<int32_t> role03;
    std::vector<int32_t> role04;

    template <class V>
    void Fields(V& v) {
        v("m_ListData", m_ListData);
        v("competitorList", competitorList);
        v("role02", role02);
        v("role03", role03);
        v("role04", role04);
    }

    // A full ladder, the rivals of the next show drawn and the seat orders rebuilt.
    void Init();
    // The rivals of the next show drawn again and the seat orders rebuilt; the entries stay.
    void UpdateCompetitorList();

    // The first entry of that ladder index; null when there is none. Queries on a missing
    // entry read false and setters do nothing.
    // Both are owned by this record; valid while its list is unchanged.
    RankItemData* GetItemData(int32_t index);
    const RankItemData* GetItemData(int32_t index) const;
    bool IsFailed(int32_t index) const;
    // Eliminated and not yet shown on the ladder.
    bool GetFailedShowEnbale(int32_t index) const;
    void SetFailed(int32_t index);
    void SetFailedShow(int32_t index);
    // Every eliminated entry, shown or not.
    int GetTopCount() const;

private:
    // Up to three rivals still in, in the order drawn.
    std::vector<int32_t> GetEnableList() const;
    // The player, third on a four-contestant board, sits on seat 2 or 3 at random.
    void UpdateCompetitorIndex();
};

}  // namespace game
