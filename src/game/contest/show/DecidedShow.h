#pragma once
// A show whose result the board has decided, and its save: the contest scene's shows and the
// photo contest record their outcome through this one sequence, which differs between them only
// in what this record says. The role record and the rules state are written in one batch on the
// game's database, so a show is recorded whole or not at all.
#include <cstdint>
#include <optional>

#include "data/db/IGameDB.h"
#include "game/core/ContestReplayItemData.h"
#include "game/core/GameRoleModule.h"
#include "game/core/rules/GLDControl.h"

namespace game {

struct DecidedShow {
    bool failed = false;
    // An elimination: a loss resets the contest progress and starts a new season at level 1, a
    // win counts "key_saveyourself".
    bool elimination = false;
    // The first elimination after the player's first failure: the trial ends, won or lost.
    bool firstFailedTrial = false;
    // The show as it is kept for replays; none when there is nothing to replay.
    std::optional<ContestReplayItemData> replay;
    // The player's votes, which replace her likes; none when the show counted no votes.
    std::optional<int32_t> playerVotes;
    // The photo contest settles the elimination it was chosen for: the contest mode is Contest
    // again and the map no longer sends the player to the photo entrance.
    bool settlesPhotoChoice = false;

    // Records the outcome in the role record and the rules state and commits the batch: whether
    // both were written. When they were not, nothing of the show is stored.
    [[nodiscard]] bool Save(GameRoleModule& role, GLDControl& rules, data::IGameDB& db) const;

private:
    void SaveFailure(GameRoleModule& role, GLDControl& rules) const;
    void SaveWin(GameRoleModule& role, GLDControl& rules) const;
};

}  // namespace game
