#pragma once
// A typed amount: what the economy counts, spends, grants, demands or reports (costs, rewards,
// restrictions, held currencies, progress). A plain value; lists of it own copies. Saved as
// {"type", "key", "value"} with the type as its number.
#include <cstdint>
#include <string>

#include "economy/elements/CurrenciesType.h"

namespace economy {

enum class GameElementType : int32_t { Currency = 0, Item = 1, State = 2 };

// "Currency", "Item" or "State"; the number for a value without a name.
std::string GameElementTypeName(GameElementType type);
// Whether the number is one of the three kinds.
bool IsKnownGameElementType(GameElementType type);

struct GameElementData {
    GameElementType type = GameElementType::Currency;
    std::string key;  // currency key, item id or progress key; compared exactly
    int32_t value = 0;

    GameElementData() = default;
    GameElementData(GameElementType type, std::string key, int32_t value)
        : type(type), key(std::move(key)), value(value) {}

    static GameElementData CreateCurrency(CurrenciesType key, int32_t value);
    static GameElementData CreateItem(std::string key, int32_t value);
    static GameElementData CreateState(std::string key, int32_t value);

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("key", key);
        v("value", value);
    }

    [[nodiscard]] GameElementData Clone() const { return *this; }
    // "[GameElementData: Type=Currency, Key=soft, Value = 120]"
    std::string ToString() const;

    // Identity: the same type and key; the value takes no part. An absent element
    // (std::optional) equals only another absent one.
    friend bool operator==(const GameElementData& a, const GameElementData& b) {
        return a.type == b.type && a.key == b.key;
    }

    // Arithmetic on this element, whatever the other's key: refused (an error line, this element
    // unchanged) for another type or a negative amount; a subtraction also when this holds less.
    // A sum beyond 32 bits stays at the largest value, with a warning.
    GameElementData& operator+=(const GameElementData& other);
    GameElementData& operator-=(const GameElementData& other);
};

// Adds b to a, saturating at the 32-bit bounds; `key` names the sum in the warning.
int32_t SaturatingAdd(int32_t a, int32_t b, const std::string& key);

}  // namespace economy
