#include "foundation/extensions/ObjectExtensions.h"

#include <array>
#include <typeindex>

namespace foundation::ObjectExtensions {

bool IsNumber(const std::any& value) {
    static const std::array<std::type_index, 13> kNumbers = {
        typeid(signed char), typeid(unsigned char),      typeid(short), typeid(unsigned short),
        typeid(int),         typeid(unsigned),           typeid(long),  typeid(unsigned long),
        typeid(long long),   typeid(unsigned long long), typeid(float), typeid(double),
        typeid(long double),
    };
    if (!value.has_value()) return false;
    const std::type_index held = value.type();
    for (const auto& number : kNumbers) {
        if (held == number) return true;
    }
    return false;
}

}  // namespace foundation::ObjectExtensions
