#pragma once
// The player's saved role record "GameRoleData": her name, starting look, likes, make-up, saved
// shows, contest ladder, contest progress and trophies. A new record is empty (inited false) until
// Init writes the first-start values.
#include <cstdint>
#include <memory>
#include <string>

#include "data/db/IStateData.h"
#include "game/core/ContestReplayData.h"
#include "game/core/ContestSaveData.h"
#include "game/core/MakeupRoleData.h"
#include "game/core/RankData.h"
#include "game/core/TrophyData.h"

namespace game {

struct GameRoleData : data::IStateData {
    bool inited = false;
    std::string roleName;
    int32_t curRoleIndex = 0;
    int32_t likes = 0;
    MakeupRoleData makeUpData;
    ContestReplayData replayData;
    RankData rankData;
    ContestSaveData contestSaveData;
    TrophyData trophyData;

    template <class V>
    void Fields(V& v) {
        v("inited", inited);
        v("roleName", roleName);
        v("curRoleIndex", curRoleIndex);
        v("likes", likes);
        v("makeUpData", makeUpData);
        v("replayData", replayData);
        v("rankData", rankData);
        v("contestSaveData", contestSaveData);
        v("trophyData", trophyData);
    }

    // Writes the first-start values once; true when it did.
    bool Init();

    std::string GetStateName() const override { return "GameRoleData"; }
    std::string ToLogString() const override { return "GameRoleData"; }
    std::unique_ptr<IStateData> Clone() const override;

private:
    void InitData();
};

}  // namespace game
