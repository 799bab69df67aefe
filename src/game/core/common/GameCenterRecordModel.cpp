/*
 * Puts a save behind each edit of the record that changes something. History and threshold edits
 * learn of a change through the record's callback, which is wrapped so that the save comes first;
 * behaviour counts and pending names are saved directly.
 */
#include "game/core/common/GameCenterRecordModel.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {
// The callback, run after the record was saved.
template <class Callback>
auto SavedFirst(GameCenterRecordModel& model, const Callback& callback) {
    // Both captures are references, so the wrapper may only live as long as the call it is made
    // for; the record runs it before returning and does not keep it. The wrapper itself is never
    // an empty function, so the record is saved even when the caller passed no callback.
    return [&model, &callback](const auto& value) {
        (void)model.Save();
        if (callback) callback(value);
    };
}
}  // namespace

void GameCenterRecordModel::AddHistory(const std::string& key, const std::string& item,
                                       const GameCenterRecordData::HistoryCallback& changed) {
    _data.AddItem(key, item, SavedFirst(*this, changed));
}

void GameCenterRecordModel::AddHistory(const std::string& key,
                                       const std::vector<std::string>& items,
                                       const GameCenterRecordData::HistoryCallback& changed) {
    _data.AddItem(key, items, SavedFirst(*this, changed));
}

void GameCenterRecordModel::AddCountData(const std::string& key, int32_t threshold,
                                         const std::string& achievementName,
                                         const GameCenterRecordData::CountCallback& added) {
    _data.AddItemCount(key, threshold, achievementName, SavedFirst(*this, added));
}

int32_t GameCenterRecordModel::AddRoleBehavior(const std::string& key) {
    // The count changes on each call, so the save needs no condition.
    const int32_t count = _data.AddBehaviorData(key);
    (void)Save();
    return count;
}

void GameCenterRecordModel::AddPending(const std::string& achievementName) {
    std::vector<std::string>& pending = _data.m_PendingData;
    // A name already waiting changes nothing, so nothing is saved.
    if (std::find(pending.begin(), pending.end(), achievementName) != pending.end()) return;
    pending.push_back(achievementName);
    (void)Save();
}

std::vector<std::string> GameCenterRecordModel::TakePending() {
    // The list is emptied and saved before the names are handed out. A caller that cannot send one
    // must give it back through AddPending, or it is gone from the record.
    std::vector<std::string> pending = std::exchange(_data.m_PendingData, {});
    if (!pending.empty()) (void)Save();
    return pending;
}

}  // namespace game
