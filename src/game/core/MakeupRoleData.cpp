#include "game/core/MakeupRoleData.h"

#include <algorithm>

namespace game {

void MakeupRoleData::SetItemData(const MakeupRoleItemData& entry) {
    const auto stored = std::find_if(
        makeupDataList.begin(), makeupDataList.end(),
        [&entry](const MakeupRoleItemData& e) { return e.category == entry.category; });
    if (stored == makeupDataList.end()) {
        makeupDataList.push_back(entry);
    } else {
        stored->index = entry.index;
    }
}

MakeupRoleData MakeupRoleData::GetDefaultData() {
    using C = GameMakeupCategory;
    MakeupRoleData data;
    data.hairColorIndex = 1;
    data.makeupDataList = {
        {C::Hair, 1},     {C::Eyeshadow, 0}, {C::Eyelash, 0},   {C::Lipstick, 0},
        {C::Painting, 0}, {C::NailShape, 0}, {C::NailColor, 0}, {C::NailSticker, 0},
    };
    return data;
}

}  // namespace game
