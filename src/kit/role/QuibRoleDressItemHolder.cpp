/*
 * Prints an entry's price and lock type, and tells whether that lock type is a named one.
 */
#include "kit/role/QuibRoleDressItemHolder.h"

#include <cstdint>

namespace role {
namespace {

std::string LockTypeName(kit::QuibLockType lockType) {
    const std::string_view name = kit::EnumMemberName(lockType);
    // A value that names no member prints as its number, so the output still shows what was read.
    return name.empty() ? std::to_string(static_cast<int32_t>(lockType)) : std::string(name);
}

}  // namespace

bool QuibRoleDressItemHolder::LockTypeIsKnown() const {
    return !kit::EnumMemberName(lockType).empty();
}

std::string QuibRoleDressItemHolder::PrintContent(const std::string& indentations) const {
    return QuibHolderBase::PrintContent(indentations) + ", price=" + std::to_string(price) +
           ", lockType=" + LockTypeName(lockType);
}

}  // namespace role
