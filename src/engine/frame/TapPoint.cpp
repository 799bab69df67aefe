/*
 * Turns an object's name or path into the screen point where a touch would land on it, or into an
 * error saying why there is none. FindTapPoint looks the object up and picks one of two routes: an
 * object with a rect is tested against the UI hits at its centre, while one with a collider goes
 * through the cameras, the UI and then a physics ray. Both routes accept a hit on the object or on
 * a descendant, and write the error just when they return no point.
 */
#include "engine/TapPoint.h"

#include <algorithm>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/gfx/Camera.h"
#include "engine/phys/Collider.h"
#include "engine/phys/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRect.h"

namespace eng {

namespace {

// A descendant counts as the object, so a label inside a button does not block the button.
bool IsSelfOrChild(const SceneObject& hit, const SceneObject& object) {
    return &hit == &object || hit.GetTransform().IsChildOf(&object.GetTransform());
}

// The UI that would take a touch at the point first, when it is not the object itself.
std::optional<std::string> UiInTheWay(Vector2 point, const SceneObject& object) {
    const std::vector<Graphic*> hits = UiEventSystem::HitAll(point);
    // No hit at all and a hit on the object both give no blocker, so a caller that needs some UI
    // at the point must test for an empty list itself, as UiTapPoint does.
    if (hits.empty() || IsSelfOrChild(*hits.front()->Owner(), object)) return std::nullopt;
    return hits.front()->Owner()->Name();
}

std::optional<Vector2> UiTapPoint(SceneObject& object, const std::string& name,
                                  std::string& error) {
    Canvas* canvas = Canvas::RootOf(object);
    // Laid out before the rect is read, so that the centre comes from current positions.
    if (canvas) canvas->Layout();
    const UiRect* rect = object.GetComponent<UiRect>();
    if (!canvas || !rect || !rect->HasValidRect()) {
        error = "\"" + name + "\" has no laid-out rect under a canvas";
        return std::nullopt;
    }
    const Vector2 point = canvas->WorldToScreenPoint(rect->WorldCenter());
    if (UiEventSystem::HitAll(point).empty()) {
        error = "nothing takes a touch at the centre of \"" + name + "\"";
        return std::nullopt;
    }
    if (auto blocker = UiInTheWay(point, object)) {
        error = "\"" + *blocker + "\" is hit before \"" + name + "\"";
        return std::nullopt;
    }
    return point;
}

// The enabled screen cameras that draw the layer and take its touches, front-most (highest
// depth) first.
std::vector<Camera*> CamerasOf(int layer) {
    std::vector<Camera*> cameras = Camera::AllEnabled();
    // Layer 5 gives the value 32; a mask of -1 converts to all ones and passes every layer. The
    // remainder keeps the shift in range, since shifting by the full width of the type is
    // undefined.
    const unsigned bit = 1u << (static_cast<unsigned>(layer) % 32u);
    std::erase_if(cameras, [bit](const Camera* c) {
        return c->TargetTexture() || (static_cast<unsigned>(c->cullingMask) & bit) == 0 ||
               (static_cast<unsigned>(c->eventMask) & bit) == 0;
    });
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth > b->depth; });
    return cameras;
}

std::optional<Vector2> WorldTapPoint(SceneObject& object, Collider& collider,
                                     const std::string& name, std::string& error) {
    const Vector3 centre = object.GetTransform().TransformPoint(collider.LocalBounds().center);
    // The first camera whose view holds the centre decides. If something covers the object there,
    // the search ends with an error and does not go on to cameras of lower depth.
    for (Camera* camera : CamerasOf(object.Layer())) {
        const Vector3 screen = camera->WorldToScreenPoint(centre);
        const Rect view = camera->PixelRect();
        // The depth needs its own test: the perspective divide mirrors points behind the camera,
        // so their x and y can still fall inside the view.
        if (screen.z <= 0 || screen.x < view.x || screen.y < view.y || screen.x > view.XMax() ||
            screen.y > view.YMax())
            continue;
        const Vector2 point{screen.x, screen.y};
        if (auto blocker = UiInTheWay(point, object)) {
            error = "\"" + *blocker + "\" is hit before \"" + name + "\"";
            return std::nullopt;
        }
        const auto hit = Physics::Raycast(camera->ScreenPointToRay(screen));
        if (!hit || !IsSelfOrChild(*hit->collider->Owner(), object)) {
            error =
                hit ? "\"" + hit->collider->Owner()->Name() + "\" is hit before \"" + name + "\""
                    : "nothing takes a touch at the centre of \"" + name + "\"";
            return std::nullopt;
        }
        return point;
    }
    error = "no camera sees the centre of \"" + name + "\"";
    return std::nullopt;
}

}  // namespace

std::string PathOf(const SceneObject& object) {
    std::string path = object.Name();
    // Each step puts one ancestor in front, so C under B under A gives "A/B/C", with no leading
    // slash.
    for (const Transform* up = object.GetTransform().Parent(); up; up = up->Parent())
        path = up->Owner()->Name() + "/" + path;
    return path;
}

std::optional<Vector2> FindTapPoint(std::string_view path, std::string& error) {
    const std::string name(path);
    SceneObject* object = World::Current().FindByName(path);
    if (!object || !object->ActiveInHierarchy()) {
        error = "no active UI object \"" + name + "\" to touch";
        return std::nullopt;
    }
    // A rect takes precedence over a collider. An object with neither, or with a disabled
    // collider, also ends in UiTapPoint, which reports the missing rect.
    if (!object->GetComponent<UiRect>()) {
        if (auto* collider = object->GetComponent<Collider>();
            collider && collider->IsActiveAndEnabled())
            return WorldTapPoint(*object, *collider, name, error);
    }
    return UiTapPoint(*object, name, error);
}

}  // namespace eng
