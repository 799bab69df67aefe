/*
 * Holds the clearing rules of the map's in-memory marks: an entrance or sub-flow is cleared only
 * by its own id, while the camera pose simply follows the transform given.
 */
#include "game/core/rules/GLDMapUnit.h"

namespace game {

void GLDMapUnit::UnRegisterInProgressEntrance(MapEntranceId id) {
    // If A registers, then B, a late clear from A leaves B.
    if (_inProgressEntranceId == id) _inProgressEntranceId = MapEntranceId::None;
}

void GLDMapUnit::RegisterInProgressCameraTrans(const eng::Transform* cameraTransform) {
    if (cameraTransform) {
        _inProgressMainCameraTransInfo.emplace(*cameraTransform, false);
    } else {
        _inProgressMainCameraTransInfo.reset();
    }
}

void GLDMapUnit::UnRegisterInProgressSubFlow(GLDMapSubFlowId id) {
    if (_inProgressSubFlowId == id) _inProgressSubFlowId = GLDMapSubFlowId::None;
}

}  // namespace game
