#pragma once
// The model of the saved achievement record, a singleton of the game context for the whole run.
// Every change is saved before its callback runs, so a reported tier is on record first.
#include <cstdint>
#include <string>
#include <vector>

#include "data/models/StateModel.h"
#include "game/core/common/GameCenterRecordData.h"

namespace game {

class GameCenterRecordModel : public data::StateModel<GameCenterRecordData> {
public:
    GameCenterRecordModel() : StateModel("GameCenterRecordModel") {}

    void AddHistory(const std::string& key, const std::string& item,
                    const GameCenterRecordData::HistoryCallback& changed);
    void AddHistory(const std::string& key, const std::vector<std::string>& items,
                    const GameCenterRecordData::HistoryCallback& changed);
    // `added` gets the achievement name when the threshold was not reported before.
    void AddCountData(const std::string& key, int32_t threshold, const std::string& achievementName,
                      const GameCenterRecordData::CountCallback& added);
    int32_t AddRoleBehavior(const std::string& key);
    // Keeps an achievement the games service could not take yet, once.
    void AddPending(const std::string& achievementName);
    // The pending achievements, forgotten on record.
    std::vector<std::string> TakePending();
};

}  // namespace game
