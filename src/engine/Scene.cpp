/*
 * Collects a scene's roots by scanning the world's object list afresh on each call, in that list's
 * order.
 */
#include "engine/Scene.h"

#include "engine/World.h"

namespace eng {

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> roots;
    for (const auto& o : World::Current().Objects()) {
        if (!o->Parent() && o->GetScene() == this) roots.push_back(o.get());
    }
    return roots;
}

}  // namespace eng
