#pragma once
// The currency keys the framework itself names; any other text is as good a currency key.
#include <cstdint>
#include <string>

namespace economy {

enum class CurrenciesType : int32_t { energy = 0, hard = 1, soft = 2 };

// The key of the currency: "energy", "hard" or "soft"; the number for a value without a name.
std::string CurrencyKey(CurrenciesType currency);

}  // namespace economy
