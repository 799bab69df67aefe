#include "kit/role/QuibRoleDressItemHolder.h"

namespace role {
namespace {

const char* LockTypeName(kit::QuibLockType lockType) {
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
    return "";
}

}  // namespace

std::string QuibRoleDressItemHolder::PrintContent(const std::string& indentations) const {
    return QuibHolderBase::PrintContent(indentations) + ", price=" + std::to_string(price) +
           ", lockType=" + LockTypeName(lockType);
}

}  // namespace role
