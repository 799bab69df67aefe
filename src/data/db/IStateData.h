#pragma once
// A player state record: one row of table state, named by its state name.
// Record types also list their fields (meta/Json.h) and have a constructor without arguments.
#include <memory>
#include <string>

namespace data {

class IStateData {
public:
    virtual ~IStateData() = default;
    // The row's state_id, e.g. "settingsState".
    virtual std::string GetStateName() const = 0;
    virtual std::string ToLogString() const = 0;
    virtual std::unique_ptr<IStateData> Clone() const = 0;
    // Why this record cannot stand for the player's state (a rule of the record's own, such as
    // no negative amounts); empty when it can. Models and the server sync both keep such a record
    // out.
    virtual std::string RefusalReason() const { return {}; }
};

}  // namespace data
