#include "kit/role/QuibDressStateModel.h"

#include <utility>

namespace role {

void QuibDressStateModel::UpdateRoleDressItems(const std::string& roleId,
                                               std::vector<std::string> dressItemIds) {
    _data.UpdateRoleDressItems(roleId, std::move(dressItemIds));
    (void)Save();  // a refused save is logged by the base
}

const std::vector<std::string>* QuibDressStateModel::GetRoleDressItems(
    const std::string& roleId) const {
    return _data.GetRoleDressItems(roleId);
}

}  // namespace role
