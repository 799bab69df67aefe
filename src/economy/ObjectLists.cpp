/*
 * Switches a group of scene objects together, skipping references whose object is gone.
 */
#include "economy/ObjectLists.h"

namespace economy {

void SetAllActive(const std::vector<eng::Ref<eng::SceneObject>>& objects, bool active) {
    for (const auto& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace economy
