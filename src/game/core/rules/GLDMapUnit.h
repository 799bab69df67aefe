#pragma once
// What the map was doing when the player left it (the entrance in progress, the camera pose,
// the running sub-flow, the rank popup), kept in memory for the run so that the map resumes
// there; nothing is saved.
#include <optional>
#include <string_view>

#include "game/core/GameTypes.h"
#include "game/core/rules/GLDControlUnitBase.h"
#include "game/core/rules/GLDTypes.h"
#include "kit/ui/QuibTransformInfo.h"

namespace eng {
class Transform;
}

namespace game {

class GLDMapUnit : public GLDControlUnitBase {
public:
    std::string_view StateKey() const override { return "GLDMapUnit"; }

    MapEntranceId InProgressEntranceId() const { return _inProgressEntranceId; }
    void RegisterInProgressEntrance(MapEntranceId id) { _inProgressEntranceId = id; }
    // Only the registered entrance clears itself.
    void UnRegisterInProgressEntrance(MapEntranceId id);

    const std::optional<kit::QuibTransformInfo>& InProgressMainCameraTransInfo() const {
        return _inProgressMainCameraTransInfo;
    }
    // The camera's world position, angles and scale; none without a transform.
    void RegisterInProgressCameraTrans(const eng::Transform* cameraTransform);
    void UnRegisterInProgressCameraTrans() { _inProgressMainCameraTransInfo.reset(); }

    GLDMapSubFlowId InProgressSubFlowId() const { return _inProgressSubFlowId; }
    void RegisterInProgressSubFlow(GLDMapSubFlowId id) { _inProgressSubFlowId = id; }
    void UnRegisterInProgressSubFlow(GLDMapSubFlowId id);

    // Set while the season popup is open; the map's back key waits for it.
    bool IsRankVideoPopupInProgress() const { return isRankVideoPopupInProgress_; }
    void SetIsRankVideoPopupInProgress(bool on) { isRankVideoPopupInProgress_ = on; }

protected:
    void InitConfig() override {}
    void InitState() override {}

private:
    MapEntranceId _inProgressEntranceId = MapEntranceId::None;
    std::optional<kit::QuibTransformInfo> _inProgressMainCameraTransInfo;
    GLDMapSubFlowId _inProgressSubFlowId = GLDMapSubFlowId::None;
    bool isRankVideoPopupInProgress_ = false;
};

}  // namespace game
