/*
 * Looks up scene objects by name and tag, switches them off, and keeps references that read empty
 * once an object is gone, so the survivors can be switched on again.
 */
#include "presentation/scenes/ObjectHider.h"

#include "engine/World.h"
#include "foundation/log/CoreLogger.h"
#include "foundation/text/Format.h"

namespace presentation {

using foundation::CoreLogger;
using foundation::Format;

std::vector<eng::SceneObject*> ObjectHider::GetDeactivations() const {
    std::vector<eng::SceneObject*> found;
    const eng::World& world = eng::World::Current();
    for (const std::string& name : deactivateByName) {
        eng::SceneObject* object = world.FindByName(name);
        // A name match that is already inactive in the hierarchy is left out, so Reactivate does
        // not show an object that was hidden before.
        if (object && object->ActiveInHierarchy()) found.push_back(object);
    }
    for (const std::string& tag : deactivateByTag) {
        for (eng::SceneObject* object : world.FindAllWithTag(tag)) found.push_back(object);
    }
    return found;
}

void ObjectHider::Deactivate() {
    if (!deactivate) return;
    _deactivations.clear();
    // The whole list is gathered before the first object is switched off, so hiding one cannot
    // change what the later lookups find.
    for (eng::SceneObject* object : GetDeactivations()) {
        _deactivations.emplace_back(object);
        CoreLogger::LogInfo("SceneManager",
                            [&] { return Format("SceneLoader deactivating {0}", object->Name()); });
        object->SetActive(false);
    }
}

void ObjectHider::Reactivate() {
    if (!reactivate) return;
    for (const auto& hidden : _deactivations) {
        eng::SceneObject* object = hidden.Get();
        if (!object || object->IsDestroyPending()) continue;
        CoreLogger::LogInfo("SceneManager",
                            [&] { return Format("SceneLoader reactivating {0}", object->Name()); });
        object->SetActive(true);
    }
}

}  // namespace presentation
