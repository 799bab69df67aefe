#pragma once
// The saved-show carousel's position: which of its three frames is in the middle (0..2) and which
// saved show that frame holds; the frames beside it hold the older and the newer show.
#include <vector>

#include "game/core/ContestReplayItemData.h"

namespace game {

class GameReplayDataControl {
public:
    static constexpr int kIndexCount = 3;

    // Over the role record's list, which outlives the carousel.
    explicit GameReplayDataControl(const std::vector<ContestReplayItemData>& replayData)
        : m_ReplayData(&replayData) {}

    int leftIndex() const { return m_ShowIndex - 1 < 0 ? kIndexCount - 1 : m_ShowIndex - 1; }
    int rightIndex() const { return m_ShowIndex + 1 >= kIndexCount ? 0 : m_ShowIndex + 1; }
    int showIndex() const { return m_ShowIndex; }
    // Wraps within 0..2.
    void showIndex(int value);
    int showID() const { return m_ShowID; }
    // Wraps within the list.
    void showID(int value);

    // Null where the list has no show.
    // Shows of the given list; valid while it is unchanged.
    const ContestReplayItemData* leftData() const;
    const ContestReplayItemData* middleData() const { return At(m_ShowID); }
    const ContestReplayItemData* rightData() const;
    bool LeftEnable() const { return Count() > 0 && m_ShowID != 0; }
    bool RightEnable() const { return Count() > 0 && m_ShowID + 1 != Count(); }

private:
    int Count() const { return static_cast<int>(m_ReplayData->size()); }
    // A show of the given list, valid while it is unchanged.
    const ContestReplayItemData* At(int id) const;

    // The caller's list, which outlives this object.
    const std::vector<ContestReplayItemData>* m_ReplayData;
    int m_ShowIndex = 1;
    int m_ShowID = 0;
};

}  // namespace game
