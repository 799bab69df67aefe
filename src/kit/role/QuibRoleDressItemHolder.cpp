#include "kit/role/QuibRoleDressItemHolder.h"

#include <cstdint>

namespace role {
namespace {

// Null for a value that names no member.
const char* KnownLockTypeName(kit::QuibLockType lockType) {
    switch (lockType) {
        case kit::QuibLockType::Non:
            return "Non";
        case kit::QuibLockType::RV:
            return "RV";
        case kit::QuibLockType::Gold:
            return "Gold";
        case kit::QuibLockType::Level:
            return "Level";
    }
    return nullptr;
}

std::string LockTypeName(kit::QuibLockType lockType) {
    const char* name = KnownLockTypeName(lockType);
    return name ? name : std::to_string(static_cast<int32_t>(lockType));
}

}  // namespace

bool QuibRoleDressItemHolder::LockTypeIsKnown() const {
    return KnownLockTypeName(lockType) != nullptr;
}

std::string QuibRoleDressItemHolder::PrintContent(const std::string& indentations) const {
    return QuibHolderBase::PrintContent(indentations) + ", price=" + std::to_string(price) +
           ", lockType=" + LockTypeName(lockType);
}

}  // namespace role
