/*
 * Looks an object up by path in the current world, lays out its root canvas, takes the centre of
 * its rect as a screen point and asks the event system what is hit there. A check that fails fills
 * `error` and ends the search.
 */
#include "engine/test/TapPoint.h"

#include <vector>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRect.h"

namespace eng::test {

std::optional<Vector2> FindTapPoint(std::string_view path, std::string& error) {
    const std::string name(path);
    SceneObject* object = World::Current().FindByName(path);
    if (!object || !object->ActiveInHierarchy()) {
        error = "no active UI object \"" + name + "\" to touch";
        return std::nullopt;
    }
    Canvas* canvas = Canvas::RootOf(*object);
    // Layout comes before the rect is read, because the validity check and the centre below depend
    // on its result.
    if (canvas) canvas->Layout();
    const UiRect* rect = object->GetComponent<UiRect>();
    if (!canvas || !rect || !rect->HasValidRect()) {
        error = "\"" + name + "\" has no laid-out rect under a canvas";
        return std::nullopt;
    }
    const Vector2 point = canvas->WorldToScreenPoint(rect->WorldCenter());
    const std::vector<Graphic*> hits = UiEventSystem::HitAll(point);
    if (hits.empty()) {
        error = "nothing takes a touch at the centre of \"" + name + "\"";
        return std::nullopt;
    }
    const SceneObject* top = hits.front()->Owner();
    // A hit on a descendant counts as a hit on the object, so a label inside a button stands for
    // the button.
    if (top != object && !top->GetTransform().IsChildOf(&object->GetTransform())) {
        error = "\"" + top->Name() + "\" is hit before \"" + name + "\"";
        return std::nullopt;
    }
    return point;
}

}  // namespace eng::test
