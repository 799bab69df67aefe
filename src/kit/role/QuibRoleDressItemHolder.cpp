#include "kit/role/QuibRoleDressItemHolder.h"

#include <cstdint>

namespace role {
namespace {

std::string LockTypeName(kit::QuibLockType lockType) {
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
    return std::to_string(static_cast<int32_t>(lockType));
}

}  // namespace

std::string QuibRoleDressItemHolder::PrintContent(const std::string& indentations) const {
    return QuibHolderBase::PrintContent(indentations) + ", price=" + std::to_string(price) +
           ", lockType=" + LockTypeName(lockType);
}

}  // namespace role
