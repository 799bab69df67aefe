/*
 * Stores the worn item ids per character key and adds them to the copy and log steps of the lock
 * state.
 */
#include "kit/role/QuibDressStateData.h"

#include <utility>

namespace role {

void QuibDressStateData::UpdateRoleDressItems(const std::string& roleId,
                                              std::vector<std::string> dressItemIds) {
    roleDressItemIds[roleId] = std::move(dressItemIds);
}

// An empty stored list is returned as a list, not as null, so a character recorded with nothing on
// differs from one never recorded. The pointer follows later updates of that key.
const std::vector<std::string>* QuibDressStateData::GetRoleDressItems(
    const std::string& roleId) const {
    const auto it = roleDressItemIds.find(roleId);
    return it == roleDressItemIds.end() ? nullptr : &it->second;
}

std::string QuibDressStateData::ToLogString() const {
    return QuibLockableStateData::ToLogString() + ", roleDressItemIds [" +
           std::to_string(roleDressItemIds.size()) + "]";
}

// Makes an empty state of this same type, which CloneContent can then fill.
std::unique_ptr<kit::QuibLockableStateData> QuibDressStateData::Create() const {
    return std::make_unique<QuibDressStateData>();
}

void QuibDressStateData::CloneContent(const kit::QuibLockableStateData& source) {
    QuibLockableStateData::CloneContent(source);
    // Copies are made by Create on the source's own type, so the source is a dress state too.
    roleDressItemIds = static_cast<const QuibDressStateData&>(source).roleDressItemIds;
}

}  // namespace role
