/*
 * Changes the player's team record, saves it, and signals when it was replaced or synced.
 */
#include "online/teams/TeamStateModel.h"

namespace online {

bool TeamStateModel::SetState(const TeamStateData& teamStateData) {
    _data = teamStateData;
    const bool saved = Save();
    // Sent even when saving failed, because the record in memory has changed by then.
    if (teamStateUpdatedSignal) teamStateUpdatedSignal->Dispatch();
    return saved;
}

bool TeamStateModel::SetPlayerName(const std::string& name) {
    _data.playerName = name;
    return Save();
}

bool TeamStateModel::SetScore(int32_t score) {
    // With 50 stored, another 50 returns false without saving, so false does not always mean a
    // failed save.
    if (score <= _data.score) return false;
    _data.score = score;
    return Save();
}

void TeamStateModel::PerformAfterSync() {
    if (teamStateUpdatedSignal) teamStateUpdatedSignal->Dispatch();
}

}  // namespace online
