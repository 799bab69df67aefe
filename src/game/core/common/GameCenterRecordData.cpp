/*
 * Edits the achievement record in memory and tells the caller, through a callback, when an edit
 * added something new. Histories and reported thresholds are plain lists searched before each
 * append, which keeps them in order of arrival without repeats; behaviour counts only go up. A
 * callback runs inside the call, once the maps already hold the change.
 */
#include "game/core/common/GameCenterRecordData.h"

#include <algorithm>

namespace game {

std::string GameCenterRecordData::ToLogString() const {
    std::string text = "GameCenter HistoryData:\n";
    for (const auto& [key, items] : m_HistoryData)
        text += key + " = " + std::to_string(items.size()) + "\n";
    return text;
}

std::unique_ptr<data::IStateData> GameCenterRecordData::Clone() const {
    return std::make_unique<GameCenterRecordData>(*this);
}

namespace {
bool Holds(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
}  // namespace

void GameCenterRecordData::AddItem(const std::string& key, const std::string& item,
                                   const HistoryCallback& changed) {
    AddItem(key, std::vector<std::string>{item}, changed);
}

void GameCenterRecordData::AddItem(const std::string& key, const std::vector<std::string>& items,
                                   const HistoryCallback& changed) {
    std::vector<std::string>& list = GetItemList(key);
    const auto start = static_cast<int32_t>(list.size());
    // The search also sees what this loop has just appended. With {a, b} stored, adding {b, c, c}
    // appends c once and reports start 2, end 3; an empty or fully known input reports nothing.
    for (const std::string& item : items)
        if (!Holds(list, item)) list.push_back(item);
    const auto end = static_cast<int32_t>(list.size());
    if (end != start && changed) changed(GameHistroyData(key, start, end));
}

void GameCenterRecordData::AddItemCount(const std::string& key, int32_t count,
                                        const std::string& info, const CountCallback& added) {
    std::vector<int32_t>& reported = GetCountList(key);
    // Thresholds are matched by value, not by size: 10 is still recorded and passed on after 50.
    if (std::find(reported.begin(), reported.end(), count) != reported.end()) return;
    reported.push_back(count);
    if (added) added(info);
}

int32_t GameCenterRecordData::AddBehaviorData(const std::string& key) {
    // A new key starts at 0, so its first call returns 1.
    return ++m_RoleBehaviorData[key];
}

}  // namespace game
