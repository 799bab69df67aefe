#include "game/core/TrophyData.h"

namespace game {

void TrophyData::Init() {
    m_CountData.assign(kDesignCount, 0);
    seasonIndex = 1;
}

}  // namespace game
