#pragma once
// A camera on a scene object. Left-handed, y up: it looks along its object's forward axis (+z).
// Screen points are pixels from the bottom left of its target (the screen when it has none),
// with z the depth in world units in front of the camera; viewport points run from (0, 0) to
// (1, 1) over the camera's rect. A render clears the camera's part of its target by the clear
// flags (solid colour and skybox to the background colour and the far depth, depth to the far
// depth only, nothing keeps both), then the scene drawer draws what the camera sees into it.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Geometry.h"

namespace eng {

class RenderTarget;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
public:
    // The whole vertical angle of view, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    // Half the view's height in world units, for orthographic cameras.
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // The part of the target drawn into, normalised.
    Rect rect{0, 0, 1, 1};
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.192f, 0.302f, 0.475f, 0};
    int cullingMask = -1;
    // The layers whose objects take touches through this camera, one bit each (-1: all, 0: none).
    int eventMask = -1;
    // Cameras drawing into one target render in increasing depth.
    float depth = 0;

    template <class V>
    void Fields(V& v) {
        v("fieldOfView", fieldOfView);
        v("orthographic", orthographic);
        v("orthographicSize", orthographicSize);
        v("nearClipPlane", nearClipPlane);
        v("farClipPlane", farClipPlane);
        v("rect", rect);
        v("clearFlags", clearFlags);
        v("backgroundColor", backgroundColor);
        v("cullingMask", cullingMask);
        v("depth", depth);
        v("eventMask", eventMask);
    }

    // The first enabled camera whose object is tagged "MainCamera", or null.
    static Camera* Main();
    // Every enabled camera of active objects, in the world's order.
    // (Named apart from Behaviour::Enabled, the flag of one camera.)
    static std::vector<Camera*> AllEnabled();

    const std::shared_ptr<RenderTarget>& TargetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTarget> target) {
        targetTexture_ = std::move(target);
    }

    // The camera's part of its target, in pixels.
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    // Width over height of the camera's part of its target.
    float Aspect() const;

    // Draws once into the target (nothing is kept of a render to the screen).
    void Render();
    // Clears and draws the camera's part of `target`, which stands for the camera's output (the
    // screen, for a screen capture).
    void RenderInto(RenderTarget& target);

    // Draws what a camera sees into a target after its clearing. The engine installs its renderer
    // (which lives above the UI, since cameras draw their canvases); until then renders only clear.
    using SceneDrawer = void (*)(Camera& camera, RenderTarget& target);
    static void SetSceneDrawer(SceneDrawer drawer) { sceneDrawer_ = drawer; }
    // Takes every setting of the other camera (not its target).
    void CopyFrom(const Camera& other);

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // A ray from the near plane through the point.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

private:
    // Half the view's width and height at a depth of 1 (perspective) or at any depth
    // (orthographic).
    Vector2 HalfExtent() const;
    // The size of what the camera draws into.
    Vector2 TargetSize() const;

    std::shared_ptr<RenderTarget> targetTexture_;
    static inline SceneDrawer sceneDrawer_ = nullptr;
};

}  // namespace eng
