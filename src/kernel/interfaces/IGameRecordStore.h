#pragma once
// The game's own saved record of small integer values by key (the game core keeps it as the
// state "GameRecordState"); the framework reads and writes it through this interface.
#include <cstdint>
#include <string>

namespace kernel {

class IGameRecordStore {
public:
    virtual ~IGameRecordStore() = default;
    [[nodiscard]] virtual bool HasKey(const std::string& key) const = 0;
    // The value read as a decimal integer; 0 when the key is absent.
    [[nodiscard]] virtual int32_t GetInt(const std::string& key) const = 0;
    // Sets the value and saves the record.
    virtual void SetData(const std::string& key, int32_t value) = 0;
};

}  // namespace kernel
