#include "foundation/extensions/ObjectExtensions.h"

#include <algorithm>
#include <array>
#include <vector>

namespace foundation::ObjectExtensions {

namespace {

std::vector<std::type_index>& DecimalTypes() {
    static std::vector<std::type_index> types;
    return types;
}

}  // namespace

bool RegisterDecimalType(std::type_index type) {
    auto& types = DecimalTypes();
    if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
    return true;
}

bool IsNumber(const std::any& value) {
    static const std::array<std::type_index, 13> kNumbers = {
        typeid(signed char), typeid(unsigned char),      typeid(short), typeid(unsigned short),
        typeid(int),         typeid(unsigned),           typeid(long),  typeid(unsigned long),
        typeid(long long),   typeid(unsigned long long), typeid(float), typeid(double),
        typeid(long double),
    };
    if (!value.has_value()) return false;
    const std::type_index held = value.type();
    const auto& decimals = DecimalTypes();
    return std::find(kNumbers.begin(), kNumbers.end(), held) != kNumbers.end() ||
           std::find(decimals.begin(), decimals.end(), held) != decimals.end();
}

}  // namespace foundation::ObjectExtensions
