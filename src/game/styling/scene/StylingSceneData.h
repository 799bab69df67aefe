#pragma once
// One styling station's record in "styling_scene/styling_scene_config": its module template, the
// scene id it serves, its styling type, the anchors' poses, the camera's field of view and the
// background picture.
#include <optional>
#include <string>

#include "game/core/GameTypes.h"
#include "kit/base/KitTypes.h"
#include "kit/ui/QuibTransformInfo.h"

namespace game {

struct StylingSceneData {
    std::string ModuleAssetPath;
    kit::QuibSceneID SceneId = kit::QuibSceneID::None;
    GLDStylingType StylingType = GLDStylingType::None;
    std::optional<kit::QuibTransformInfo> RoleTransInfo;
    std::optional<kit::QuibTransformInfo> CameraTransInfo;
    float CameraFOV = 30;
    std::string BgAssetPath;
    float BgDistance = 6;

    template <class V>
    void Fields(V& v) {
        v("ModuleAssetPath", ModuleAssetPath);
        v("SceneId", SceneId);
        v("StylingType", StylingType);
        v("RoleTransInfo", RoleTransInfo);
        v("CameraTransInfo", CameraTransInfo);
        v("CameraFOV", CameraFOV);
        v("BgAssetPath", BgAssetPath);
        v("BgDistance", BgDistance);
    }
};

}  // namespace game
