/*
 * Tracks the active canvases, fits screen-space ones to the screen or a camera's view, and finds
 * the canvas or groups that govern an object. Activation lists a canvas, and deactivation or
 * destruction takes it out, so RootsInDrawOrder can use the raw pointers. Layout sets the
 * transform first and then gives the canvas's own rect its size in reference units. Creating,
 * destroying or switching a canvas invalidates the hit list.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/ui/UiHitList.h"
#include "engine/ui/UiRect.h"

namespace eng {

namespace {

// Active and enabled canvases, in the order they became so.
std::vector<Canvas*>& ActiveCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

Canvas::Canvas() { UiHitList::Invalidate(); }

Canvas::~Canvas() {
    // Erases nothing if deactivation already took it out; the list must not keep a pointer to a
    // destroyed canvas.
    std::erase(ActiveCanvases(), this);
    UiHitList::Invalidate();
}

void Canvas::OnActivated() {
    ActiveCanvases().push_back(this);
    UiHitList::Invalidate();
}

void Canvas::OnDeactivated() {
    std::erase(ActiveCanvases(), this);
    UiHitList::Invalidate();
}

float Canvas::ScaleFactor() const {
    const float height = static_cast<float>(Screen::Height());
    // The negated tests also turn away NaN. A screen 1536 high over a reference of 768 gives 2.
    if (!(referenceHeight > 0) || !(height > 0)) return 1;
    return height / referenceHeight;
}

Camera* Canvas::EventCamera() const {
    switch (renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return worldCamera.Get();
        case RenderMode::WorldSpace:
            return worldCamera ? worldCamera.Get() : Camera::Main();
    }
    return nullptr;
}

Ray Canvas::ScreenPointToRay(Vector2 screen) const {
    if (const Camera* camera = EventCamera())
        return camera->ScreenPointToRay({screen.x, screen.y, 0});
    // Starts one unit in front of the overlay's plane at z 0 and looks straight at it.
    return Ray({screen.x, screen.y, -1}, {0, 0, 1});
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const {
    if (const Camera* camera = EventCamera()) {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    return {world.x, world.y};
}

void Canvas::Layout() {
    UiRect* own = GetComponent<UiRect>();
    if (renderMode == RenderMode::WorldSpace) {
        if (own) own->LayoutAsRoot(own->SizeDelta());
        return;
    }
    const float scale = ScaleFactor();
    Transform& transform = GetTransform();
    const Vector2 pivot = own ? own->Pivot() : Vector2{0.5f, 0.5f};
    Vector2 pixels{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const Camera* camera = EventCamera();
    if (camera) {
        pixels = {static_cast<float>(camera->PixelWidth()),
                  static_cast<float>(camera->PixelHeight())};
        // Divided by the screen's scale, not one of the camera's: a view 384 pixels high at scale
        // 1 is 384 units high.
        const Vector2 size = pixels * (1 / scale);
        const float viewHeight =
            camera->orthographic
                ? 2 * camera->orthographicSize
                : 2 * planeDistance *
                      std::tan(camera->fieldOfView * 0.5f * std::numbers::pi_v<float> / 180);
        // World units for one reference unit: an orthographic size of 5 shows 10 units, so over
        // 768 the scale is about 0.013.
        const float worldScale = size.y > 0 ? viewHeight / size.y : 1;
        transform.SetPosition(camera->ViewportToWorldPoint({pivot.x, pivot.y, planeDistance}));
        transform.SetRotation(camera->GetTransform().Rotation());
        transform.SetLocalScale({worldScale, worldScale, worldScale});
        if (own) own->LayoutAsRoot(size);
        return;
    }
    transform.SetPosition({pixels.x * pivot.x, pixels.y * pivot.y, 0});
    transform.SetRotation(Quaternion::Identity());
    transform.SetLocalScale({scale, scale, scale});
    if (own) own->LayoutAsRoot(pixels * (1 / scale));
}

Canvas* Canvas::RootOf(const SceneObject& object) {
    Canvas* root = nullptr;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        // The walk goes on to the top, so an outer canvas replaces an inner one.
        if (Canvas* canvas = t->Owner()->GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

std::vector<Canvas*> Canvas::RootsInDrawOrder() {
    std::vector<Canvas*> roots = ActiveCanvases();
    std::erase_if(roots, [](Canvas* c) { return RootOf(*c->Owner()) != c; });
    // Stable, so canvases of equal order stay in the order they became active.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

CanvasGroup::CanvasGroup() { UiHitList::Invalidate(); }

CanvasGroup::~CanvasGroup() { UiHitList::Invalidate(); }

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        for (const CanvasGroup* group : t->Owner()->GetComponents<CanvasGroup>()) {
            // One group that refuses is enough, however far up; an inner group cannot allow it
            // again.
            if (!group->interactable) return false;
        }
    }
    return true;
}

}  // namespace eng
