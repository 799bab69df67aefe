#pragma once
// One treatment of the clinic's pool: the tool button's template, the tool's content, an extra
// head layer and a scene object at the patient (the last three may be empty).
#include <string>

#include "game/styling/clinic/ClinicItemId.h"

namespace game::clinic {

struct ClinicItemData {
    ClinicItemId ItemId = ClinicItemId::None;
    std::string ItemAssetPath;
    std::string ContentAssetPath;
    std::string HeadMaterialAssetPath;
    std::string SceneContentAssetPath;

    template <class V>
    void Fields(V& v) {
        v("ItemId", ItemId);
        v("ItemAssetPath", ItemAssetPath);
        v("ContentAssetPath", ContentAssetPath);
        v("HeadMaterialAssetPath", HeadMaterialAssetPath);
        v("SceneContentAssetPath", SceneContentAssetPath);
    }
};

}  // namespace game::clinic
