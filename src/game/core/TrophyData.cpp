/*
 * Counts trophies over a repeating cycle of nine designs, with seasonIndex naming the next one
 * due; Add moves it on, and needPlayIndex looks one back.
 */
#include "game/core/TrophyData.h"

#include <string>

#include "engine/Console.h"

namespace game {

void TrophyData::Init() {
    m_CountData.assign(kDesignCount, 0);
    seasonIndex = 1;
}

void TrophyData::Add() {
    // Season 9 leaves rest 0 and means design 9; season 10 leaves 1 and starts the cycle again.
    const int32_t rest = seasonIndex % kDesignCount;
    const int32_t design = rest == 0 ? kDesignCount : rest;
    if (design < 1 || static_cast<std::size_t>(design) > m_CountData.size()) {
        // Only a season index below 1 gets here; the trophy is still owed to the player.
        eng::Console::LogWarning("TrophyData->Add: seasonIndex [" + std::to_string(seasonIndex) +
                                 "] names no design, no trophy counted");
    } else {
        ++m_CountData[static_cast<std::size_t>(design - 1)];
    }
    needPlay = true;
    ++seasonIndex;
}

int32_t TrophyData::needPlayIndex() const {
    if (!needPlay) return -1;
    // Add has already advanced seasonIndex: after the first trophy it is 2, and (2 - 1) % 9 gives
    // design 1.
    const int32_t rest = (seasonIndex - 1) % kDesignCount;
    return rest == 0 ? kDesignCount : rest;
}

int32_t TrophyData::GetCount(int32_t design) const {
    if (design < 1 || static_cast<std::size_t>(design) > m_CountData.size()) return 0;
    return m_CountData[static_cast<std::size_t>(design - 1)];
}

}  // namespace game
