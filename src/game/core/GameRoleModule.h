#pragma once
// The model of the player's role record, a singleton of the game context. Its users change the
// record through the accessors, which do not save, and then call SaveState.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "data/models/StateModel.h"
#include "game/core/GameRoleData.h"

namespace game {

class GameRoleModule : public data::StateModel<GameRoleData> {
public:
    // The record goes with the rules record: when either is set aside, both start again.
    GameRoleModule();

    // Loads the record (a row with bad fields keeps the others; a look index outside 0..3 reads
    // 0); a new one gets its first-start values and is saved at once, and so does a stored row
    // that does not read at all, once it is set aside. A stored record is put in shape for the
    // contest (nine trophy counters, the sixteen ladder entries, rivals and elimination rival on
    // the ladder, saved shows fit for their replay), each repair warned; the stored text stays
    // until the next save.
    void Init() override;

    const std::string& RoleName() const { return _data.roleName; }
    void SetRoleName(std::string value) { _data.roleName = std::move(value); }
    int32_t CurRoleIndex() const { return _data.curRoleIndex; }
    void SetCurRoleIndex(int32_t value) { _data.curRoleIndex = value; }
    int32_t Likes() const { return _data.likes; }
    void SetLikes(int32_t value) { _data.likes = value; }
    ::game::MakeupRoleData& MakeUpData() { return _data.makeUpData; }
    ::game::ContestReplayData& ReplayData() { return _data.replayData; }
    ::game::RankData& RankData() { return _data.rankData; }
    ::game::ContestSaveData& ContestSaveData() { return _data.contestSaveData; }
    ::game::TrophyData& TrophyData() { return _data.trophyData; }

    // False, logged as an error, when the record could not be stored.
    bool SaveState();

    // Run memory, never saved: the saved show being replayed (none when none), and the contest's
    // request that the map open the photo activity next.
    std::optional<ContestReplayItemData> CurReplayData;
    bool ContestGoPhoto = false;

protected:
    GameRoleData FirstStartRecord() const override;
    bool ReadsInPart() const override { return true; }

private:
    void Normalise();
};

}  // namespace game
