#pragma once
// A row of a shared-state table: a record with an id that the player changes and the server
// shares. Record types also list their fields (meta/Json.h) and have a constructor without
// arguments.
#include <memory>
#include <string>

namespace data {

class ISharedData {
public:
    virtual ~ISharedData() = default;
    // The whole table name, e.g. "event_state".
    virtual std::string GetTableName() const = 0;
    virtual std::string GetId() const = 0;
    virtual std::string ToLogString() const = 0;
    virtual std::unique_ptr<ISharedData> Clone() const = 0;
};

}  // namespace data
