/*
 * Holds the renderers of one worn item and switches their objects on or off together.
 */
#include "kit/role/QuibDressItemModelSet.h"

#include "engine/SceneObject.h"

namespace role {

void QuibDressItemModelSet::SetItemRenderers(Renderers renderers) {
    itemRenderers_ = std::move(renderers);
    hasRenderers_ = true;
}

void QuibDressItemModelSet::SetIsActive(bool active) {
    if (active == isActive_) return;
    isActive_ = active;
    if (!hasRenderers_) return;
    // A renderer destroyed since it was stored tests false and is skipped.
    for (const auto& renderer : itemRenderers_)
        if (renderer) renderer->Owner()->SetActive(active);
}

}  // namespace role
