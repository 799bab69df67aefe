#pragma once
// What one upload takes from the database: the Outdated rows, already marked InProgress.
#include <map>
#include <string>
#include <vector>

namespace data {

struct SyncUpdates {
    std::map<std::string, std::string> playerData;                  // state name -> JSON
    std::map<std::string, std::vector<std::string>> listStateData;  // table -> JSON of its rows
    std::map<std::string, std::vector<std::string>> listStateIds;   // table -> ids, same order
};

}  // namespace data
