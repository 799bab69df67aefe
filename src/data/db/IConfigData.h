#pragma once
// A row of a config table: a record with an id, read-only in the game, sent by the server.
// Record types also list their fields (meta/Json.h) and have a constructor without arguments.
#include <memory>
#include <string>

namespace data {

class IConfigData {
public:
    virtual ~IConfigData() = default;
    // The whole table name, e.g. "general_parameter_config".
    virtual std::string GetTableName() const = 0;
    virtual std::string GetId() const = 0;
    // One line for the load log.
    virtual std::string ToLogString() const = 0;
    // Whether the record travels wrapped when it is uploaded; no record of the game does.
    virtual bool IsBlob() const { return false; }
    virtual std::unique_ptr<IConfigData> Clone() const = 0;
};

}  // namespace data
