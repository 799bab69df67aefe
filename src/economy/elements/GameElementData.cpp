/*
 * Names, builds and does arithmetic on typed amounts. The factories fix the type and, for
 * currencies, turn the enum into a text key. Both operators ask Refused first, and addition then
 * goes through SaturatingAdd. A refused operation logs an error and returns the element unchanged,
 * so the caller gets no other sign of it.
 */
#include "economy/elements/GameElementData.h"

#include <limits>

#include "engine/Console.h"

namespace economy {

std::string CurrencyKey(CurrenciesType currency) {
    switch (currency) {
        case CurrenciesType::energy:
            return "energy";
        case CurrenciesType::hard:
            return "hard";
        case CurrenciesType::soft:
            return "soft";
    }
    // A number with no enumerator is legal in an enum with a fixed underlying type, so a value of
    // 7 gives the key "7".
    return std::to_string(static_cast<int32_t>(currency));
}

std::string GameElementTypeName(GameElementType type) {
    switch (type) {
        case GameElementType::Currency:
            return "Currency";
        case GameElementType::Item:
            return "Item";
        case GameElementType::State:
            return "State";
    }
    return std::to_string(static_cast<int32_t>(type));
}

bool IsKnownGameElementType(GameElementType type) {
    return type == GameElementType::Currency || type == GameElementType::Item ||
           type == GameElementType::State;
}

GameElementData GameElementData::CreateCurrency(CurrenciesType key, int32_t value) {
    return {GameElementType::Currency, CurrencyKey(key), value};
}

GameElementData GameElementData::CreateItem(std::string key, int32_t value) {
    return {GameElementType::Item, std::move(key), value};
}

GameElementData GameElementData::CreateState(std::string key, int32_t value) {
    return {GameElementType::State, std::move(key), value};
}

std::string GameElementData::ToString() const {
    return "[GameElementData: Type=" + GameElementTypeName(type) + ", Key=" + key +
           ", Value = " + std::to_string(value) + "]";
}

int32_t SaturatingAdd(int32_t a, int32_t b, const std::string& key) {
    using Limits = std::numeric_limits<int32_t>;
    // Widened first, because signed 32-bit overflow is undefined: 2147483647 + 1 becomes
    // 2147483648 here and is then seen to be too large.
    const int64_t sum = int64_t{a} + int64_t{b};
    if (sum > Limits::max() || sum < Limits::min()) {
        // A sum outside the range is never near zero, so its sign picks the bound.
        const int32_t bound = sum > 0 ? Limits::max() : Limits::min();
        eng::Console::LogWarning("GameElementData - the amount of " + key +
                                 " leaves the 32-bit range; kept at " + std::to_string(bound));
        return bound;
    }
    return static_cast<int32_t>(sum);
}

namespace {
// Keys are not compared, so adding 5 of "hard" to 10 of "soft" gives 15 of "soft".
bool Refused(const GameElementData& a, const GameElementData& b) {
    if (a.type != b.type) {
        eng::Console::LogError("Tried to modify GameElementData of different types.");
        return true;
    }
    if (b.value < 0) {
        eng::Console::LogError("Value cannot be negative");
        return true;
    }
    return false;
}
}  // namespace

GameElementData& GameElementData::operator+=(const GameElementData& other) {
    if (!Refused(*this, other)) value = SaturatingAdd(value, other.value, key);
    return *this;
}

GameElementData& GameElementData::operator-=(const GameElementData& other) {
    if (Refused(*this, other)) return *this;
    if (value < other.value) {
        eng::Console::LogError("Not enough " + key + " of type " + GameElementTypeName(type));
        return *this;
    }
    // Cannot overflow: the amount lies between 0 and value by now, and taking all of it leaves 0.
    value -= other.value;
    return *this;
}

}  // namespace economy
