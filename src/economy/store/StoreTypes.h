#pragma once
// How an item is paid and how a sale ended.
#include <cstdint>
#include <string>

namespace economy {

enum class CurrencyType : int32_t { AutoDetect = 0, VirtualCurrency = 1 };

enum class BuyItemResultCode : int32_t {
    Success = 0,
    RestrictionsNotMet = 1,
    InsufficientCurrency = 2,
    Error = 4,
};

// The enumerator's name, e.g. "InsufficientCurrency".
std::string BuyItemResultCodeName(BuyItemResultCode code);

struct BuyItemResult {
    BuyItemResultCode resultCode = BuyItemResultCode::Error;
};

}  // namespace economy
