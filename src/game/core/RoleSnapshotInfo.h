#pragma once
// How one kind of role snapshot is taken: where the camera stands and what it sees, the pose the
// character is sampled in, and the picture's size.
#include <memory>
#include <string>

#include "engine/DataAsset.h"
#include "engine/Geometry.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/anim/AnimController.h"
#include "engine/gfx/Texture2D.h"
#include "game/core/GameTypes.h"

namespace eng {
class Camera;
class SceneObject;
}  // namespace eng

namespace game {

class RoleSnapshotInfo : public eng::DataAsset {
public:
    eng::Vector2 _textureSize{314, 556};
    // Kept with the settings; the capture itself renders without anti-aliasing.
    int _textureAntiAliasing = 2;
    eng::Vector3 _cameraPos{0, 0.927f, 1.46f};
    eng::Vector3 _cameraEulerAngles{0, 180, 0};
    eng::Color _cameraBgColor{1, 1, 1, 0};
    float _cameraFOV = 30;
    GameLayerID _cameraCullingLayer = GameLayerID::Snapshot;
    std::shared_ptr<eng::RuntimeController> _animatorController;
    std::string _sampleStateName = "pose_001";
    float _sampleTime = 0.5f;
    bool _sampleNormalized = true;

    template <class V>
    void Fields(V& v) {
        v("_textureSize", _textureSize);
        v("_textureAntiAliasing", _textureAntiAliasing);
        v("_cameraPos", _cameraPos);
        v("_cameraEulerAngles", _cameraEulerAngles);
        v("_cameraBgColor", _cameraBgColor);
        v("_cameraFOV", _cameraFOV);
        v("_cameraCullingLayer", _cameraCullingLayer);
        v("_animatorController", _animatorController);
        v("_sampleStateName", _sampleStateName);
        v("_sampleTime", _sampleTime);
        v("_sampleNormalized", _sampleNormalized);
    }

    // Places the camera, moves the character onto the snapshot layer, poses it with the pose
    // controller when there is one, and captures the picture; null when the capture fails.
    std::shared_ptr<eng::Texture2D> Snapshot(eng::Camera& camera, eng::SceneObject& roleObject);

    // A strip of the picture's aspect ratio, centred, as high as the camera.
    eng::Rect CaptureRect(const eng::Camera& camera) const;

private:
    void ApplyCamera(eng::Camera& camera) const;
    void ApplyRole(eng::SceneObject& roleObject) const;
    std::shared_ptr<eng::Texture2D> CaptureTexture(eng::Camera& camera) const;
};

}  // namespace game
