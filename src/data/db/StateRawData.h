#pragma once
// A row of table state as the maintenance tools see it: text in, text out, with the id it was
// read under so that a renamed row can be written back.
#include <string>
#include <utility>

#include "data/db/SyncStatus.h"

namespace data {

struct StateRawData {
    explicit StateRawData(std::string id) : ID(id), OriginalId(std::move(id)) {}

    static std::string GetTableName() { return "state"; }
    // A new row under the same ID (its OriginalId is that ID) with the same data and status.
    StateRawData Clone() const {
        StateRawData copy(ID);
        copy.RawData = RawData;
        copy.Sync = Sync;
        return copy;
    }

    std::string ID;
    std::string RawData = "{}";
    SyncStatus Sync = SyncStatus::Updated;
    std::string OriginalId;
};

}  // namespace data
