#pragma once
// Base of the styling station modules: the scene gives the anchors (objects; the UI point is a
// rect) before Init; the station starts on Play and closes on End, running each end action when
// its part is done.
#include <functional>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "kit/core/QuibModuleBase.h"

namespace game {

class MapStylingModuleBase : public kit::QuibModuleBase {
public:
    using EndAction = std::function<void()>;

    // The width (canvas units) the station's own panel takes at the right screen edge.
    float _uiEdgeRightWidth = 0;

    template <class V>
    void Fields(V& v) {
        v("_uiEdgeRightWidth", _uiEdgeRightWidth);
    }

    // The points are owned by the world; null once gone.
    eng::SceneObject* RolePoint() const { return rolePoint_.Get(); }
    void SetRolePoint(eng::SceneObject* point) { rolePoint_ = point; }
    eng::SceneObject* CameraPoint() const { return cameraPoint_.Get(); }
    void SetCameraPoint(eng::SceneObject* point) { cameraPoint_ = point; }
    eng::UiRect* UIPoint() const { return uiPoint_.Get(); }
    void SetUIPoint(eng::UiRect* point) { uiPoint_ = point; }
    float UIEdgeRightWidth() const { return _uiEdgeRightWidth; }

    virtual void Play(EndAction endAction) = 0;
    virtual void End(bool complete, EndAction endAction) = 0;

private:
    eng::Ref<eng::SceneObject> rolePoint_;
    eng::Ref<eng::SceneObject> cameraPoint_;
    eng::Ref<eng::UiRect> uiPoint_;
};

}  // namespace game
