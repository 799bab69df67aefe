/*
 * Picks cameras from the world, clears and draws a camera's part of its target, and converts
 * points between world, viewport and screen space. The conversions share PixelRect for the area in
 * pixels and HalfExtent for the size of the view, so that the two directions agree. Screen
 * conversions pass through viewport space.
 */
#include "engine/gfx/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/Screen.h"

namespace eng {

Camera* Camera::Main() {
    // The world orders its cameras by the ids of their objects, so among several tagged ones the
    // earliest made object wins.
    for (Camera* camera : World::Current().Cameras()) {
        if (camera->IsActiveAndEnabled() && camera->Owner()->Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllEnabled() {
    // Filtered as a copy, so the world's own list keeps its disabled cameras.
    std::vector<Camera*> cameras = World::Current().Cameras();
    std::erase_if(cameras, [](Camera* c) { return !c->IsActiveAndEnabled(); });
    return cameras;
}

Vector2 Camera::TargetSize() const {
    if (targetTexture_)
        return {static_cast<float>(targetTexture_->Width()),
                static_cast<float>(targetTexture_->Height())};
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

Rect Camera::PixelRect() const {
    // The edges are clamped, not the width: a rect of {0.5, 0, 1, 1} on an 800 by 600 target would
    // end at 1.5, is cut at 1, and gives {400, 0, 400, 600}.
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect.XMax(), 0.0f, 1.0f), y1 = std::clamp(rect.YMax(), 0.0f, 1.0f);
    const Vector2 size = TargetSize();
    return {x0 * size.x, y0 * size.y, (x1 - x0) * size.x, (y1 - y0) * size.y};
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // A part without height has no ratio; 1 avoids dividing by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

void Camera::Render() {
    if (targetTexture_) RenderInto(*targetTexture_);
}

void Camera::RenderInto(RenderTarget& target) {
    const Rect pixels = PixelRect();
    const int x = static_cast<int>(std::lround(pixels.x)),
              y = static_cast<int>(std::lround(pixels.y));
    // Rounding the edges lets neighbouring cameras meet without gap or overlap. Two halves of a
    // 101 pixel wide target share the edge 50.5, rounded to 51, and get widths of 51 and 50;
    // rounding each width would give 51 twice.
    const int width = static_cast<int>(std::lround(pixels.XMax())) - x,
              height = static_cast<int>(std::lround(pixels.YMax())) - y;
    if (clearFlags == CameraClearFlags::SolidColor || clearFlags == CameraClearFlags::Skybox) {
        target.Fill(x, y, width, height, backgroundColor);
        target.ClearDepth(x, y, width, height);
    } else if (clearFlags == CameraClearFlags::Depth) {
        target.ClearDepth(x, y, width, height);
    }
    target.MarkDrawn();
    if (sceneDrawer_) sceneDrawer_(*this, target);
}

void Camera::CopyFrom(const Camera& other) {
    fieldOfView = other.fieldOfView;
    orthographic = other.orthographic;
    orthographicSize = other.orthographicSize;
    nearClipPlane = other.nearClipPlane;
    farClipPlane = other.farClipPlane;
    rect = other.rect;
    clearFlags = other.clearFlags;
    backgroundColor = other.backgroundColor;
    cullingMask = other.cullingMask;
    depth = other.depth;
}

// A 60 degree view gives tan(30°), about 0.577, as its half height, and about 1.026 as its half
// width at an aspect of 16:9.
Vector2 Camera::HalfExtent() const {
    const float halfHeight =
        orthographic ? orthographicSize
                     : std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
    return {halfHeight * Aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = GetTransform();
    // Only position and rotation are undone, so the object's scale does not affect the view.
    const Vector3 local = t.Rotation().Inverse() * (world - t.Position());
    const Vector2 half = HalfExtent();
    // Perspective shrinks with depth: at 90 degrees and an aspect of 1, the local point (2, 0, 4)
    // lands at x = 0.5 + 2 / 4 * 0.5 = 0.75. The tiny minimum avoids dividing by zero, while the
    // returned z stays unchanged for callers that test for points behind the camera.
    const float scale = orthographic ? 1.0f : (std::fabs(local.z) > 1e-12f ? local.z : 1e-12f);
    return {0.5f + local.x / (scale * half.x) * 0.5f, 0.5f + local.y / (scale * half.y) * 0.5f,
            local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Transform& t = GetTransform();
    const Vector2 half = HalfExtent();
    const float scale = orthographic ? 1.0f : viewport.z;
    // Undoes the step above: x = 0.75 at depth 4 in that same view gives 0.25 * 2 * 1 * 4 = 2.
    const Vector3 local{(viewport.x - 0.5f) * 2 * half.x * scale,
                        (viewport.y - 0.5f) * 2 * half.y * scale, viewport.z};
    return t.Position() + t.Rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect pixels = PixelRect();
    // An empty part of the target yields 0 instead of a division by zero.
    return {pixels.width > 0 ? (screen.x - pixels.x) / pixels.width : 0,
            pixels.height > 0 ? (screen.y - pixels.y) / pixels.height : 0, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height,
            viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    // The point's own z is ignored in favour of the near plane, so a result of WorldToScreenPoint
    // can be passed to ScreenPointToRay as it is.
    const Vector3 start = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Orthographic rays all run parallel to the forward axis; perspective rays spread out from the
    // camera's position.
    if (orthographic) return Ray(start, GetTransform().Rotation() * Vector3{0, 0, 1});
    return Ray(start, start - GetTransform().Position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace eng
