#pragma once
// The ranks ("rank_config"). Lookups by id find the first row with it; the field getters share the
// base's handling of an id the table lacks.
#include <optional>
#include <string>
#include <vector>

#include "data/models/ConfigModel.h"
#include "economy/models/RankConfigData.h"

namespace economy {

class RankConfigModel : public data::ConfigModel<RankConfigData> {
public:
    RankConfigModel() : ConfigModel("RankConfigModel") {}

    std::optional<RankConfigData> GetRank(const std::string& id) const;
    // The rank with the highest threshold strictly below xp (the last in the table among equal
    // ones); none when no threshold lies below it.
    std::optional<RankConfigData> GetRankForXp(int32_t xp) const;
    // All ranks by index ascending.
    std::vector<RankConfigData> GetRanks() const;

    std::string GetName(const std::string& id) const { return GetConfig(id).name; }
    int32_t GetXp(const std::string& id) const { return GetConfig(id).xp; }
    std::string GetRankUpTextId(const std::string& id) const { return GetConfig(id).rankUpTextId; }
    int32_t GetIndex(const std::string& id) const { return GetConfig(id).index; }
    std::vector<GameElementData> GetRestrictions(const std::string& id) const {
        return GetConfig(id).restrictions;
    }
};

}  // namespace economy
