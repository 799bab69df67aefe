#pragma once
// Copies of cameras, and the extent of a camera's view in the world for keeping it within a
// scene's edges.
#include <limits>
#include <vector>

#include "engine/Math.h"
#include "foundation/camera/Edges.h"

namespace eng {
class Camera;
class Transform;
}  // namespace eng

namespace foundation {

class CameraUtils {
public:
    static constexpr float kOwnZ = std::numeric_limits<float>::infinity();

    // A copy of the camera's object and its subtree at the top of the scene, named "<name>_clone",
    // with the camera's settings and its audio listener (if any) disabled; null for no camera.
    // The clones are owned by the world, on objects of their own.
    static eng::Camera* CloneCamera(eng::Camera* camera);
    static std::vector<eng::Camera*> CloneCameras(const std::vector<eng::Camera*>& cameras);
    static eng::Camera* CloneMainCamera();

    // Half the width and height of the view at depth targetZ, the camera standing at cameraZ
    // (kOwnZ: its own world z).
    static eng::Vector3 GetViewportCenterInWorldPoint(const eng::Camera& camera, float targetZ,
                                                      float cameraZ = kOwnZ);
    static float GetLeftMostCameraPosInScene(const eng::Camera& camera, eng::Vector3 left,
                                             float cameraZ = kOwnZ);
    static float GetRightMostCameraPosInScene(const eng::Camera& camera, eng::Vector3 right,
                                              float cameraZ = kOwnZ);
    static float GetTopMostCameraPosInScene(const eng::Camera& camera, eng::Vector3 top,
                                            float cameraZ = kOwnZ);
    static float GetBottomMostCameraPosInScene(const eng::Camera& camera, eng::Vector3 bottom,
                                               float cameraZ = kOwnZ);
    // (x, y) clamped so that the view stays within the edges; the lower bounds win when the view
    // is larger than the scene.
    static eng::Vector2 GetAdjustedWorldCenterPoint(const eng::Camera& camera, const Edges& edges,
                                                    float x, float y);
    // Moves the transform within the edges along the allowed axes; z stays.
    static void FixCameraToBoundries(const eng::Camera& camera, eng::Transform& cameraTransform,
                                     const Edges& edges, bool allowHorizontalMove,
                                     bool allowVerticalMove);
    // Half the world extent of the whole screen at the world's z = 0 plane.
    static eng::Vector3 GetScreenCenterInWorldPoint(const eng::Camera& camera);
};

}  // namespace foundation
