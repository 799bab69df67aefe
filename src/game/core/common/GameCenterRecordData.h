#pragma once
// The saved achievement record "GameCenterRecord": per family the distinct items seen (in the
// order first added), the thresholds already reported (in the order reported), per behaviour
// key how often it happened, and the achievements reached while the games service was not
// allowed, still to be sent. The record only changes its maps; its model saves.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/db/IStateData.h"
#include "game/core/common/GameHistroyData.h"

namespace game {

class GameCenterRecordData : public data::IStateData {
public:
    using HistoryCallback = std::function<void(const GameHistroyData&)>;
    using CountCallback = std::function<void(const std::string&)>;

    std::map<std::string, std::vector<std::string>> m_HistoryData;
    std::map<std::string, std::vector<int32_t>> m_CountData;
    std::map<std::string, int32_t> m_RoleBehaviorData;
    std::vector<std::string> m_PendingData;

    template <class V>
    void Fields(V& v) {
        v("m_HistoryData", m_HistoryData);
        v("m_CountData", m_CountData);
        v("m_RoleBehaviorData", m_RoleBehaviorData);
        v("m_PendingData", m_PendingData);
    }

    std::string GetStateName() const override { return "GameCenterRecord"; }
    std::string ToLogString() const override;
    // A copy of its own: a change to the copy never reaches the model's record.
    std::unique_ptr<data::IStateData> Clone() const override;

    // Adds the item to the family's history when it is new there; then `changed` gets the growth.
    void AddItem(const std::string& key, const std::string& item, const HistoryCallback& changed);
    // Adds every item the history lacks (a repeated item once); `changed` runs when any was new.
    void AddItem(const std::string& key, const std::vector<std::string>& items,
                 const HistoryCallback& changed);
    // Records the threshold as reported when it is not yet; then `added` gets `info`.
    void AddItemCount(const std::string& key, int32_t count, const std::string& info,
                      const CountCallback& added);
    // One more of the behaviour; the new count.
    int32_t AddBehaviorData(const std::string& key);

    // The family's list, stored empty for a new key.
    std::vector<std::string>& GetItemList(const std::string& key) { return m_HistoryData[key]; }
    std::vector<int32_t>& GetCountList(const std::string& key) { return m_CountData[key]; }
};

}  // namespace game
