#pragma once
// The contest moves' configuration, document "gld/contest_move_config": how many moves a show
// takes, and per contest type the level that opens it and the lock of each move in move order.
#include <cstdint>
#include <vector>

#include "game/core/GameTypes.h"
#include "kit/lockable/QuibLockType.h"

namespace game {

struct GLDMoveLockConfigData {
    kit::QuibLockType LockType = kit::QuibLockType::Non;
    int32_t UnlockLevel = -1;

    template <class V>
    void Fields(V& v) {
        v("LockType", LockType);
        v("UnlockLevel", UnlockLevel);
    }
};

struct GLDMoveContestConfigData {
    game::ContestType ContestType = game::ContestType::Cyrwheel;
    int32_t UnlockLevel = 1;
    std::vector<GLDMoveLockConfigData> LockConfigDatas;

    template <class V>
    void Fields(V& v) {
        v("ContestType", ContestType);
        v("UnlockLevel", UnlockLevel);
        v("LockConfigDatas", LockConfigDatas);
    }
};

struct GLDContestMoveConfigData {
    int32_t MovesPerShow = 3;
    int32_t TutorialMoves = 1;
    std::vector<GLDMoveContestConfigData> ContestConfigDatas;

    template <class V>
    void Fields(V& v) {
        v("MovesPerShow", MovesPerShow);
        v("TutorialMoves", TutorialMoves);
        v("ContestConfigDatas", ContestConfigDatas);
    }

    // The first entry of the type; null without one.
    // Owned by this configuration; valid until it is loaded again.
    const GLDMoveContestConfigData* GetContestConfigData(ContestType type) const;
};

}  // namespace game
