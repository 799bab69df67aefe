#pragma once
// One item worn by a character: its catalogue item, the renderers it added to the character (set
// by the dress unit) and whether they are shown.
#include <vector>

#include "engine/Ref.h"
#include "engine/gfx/SkinnedMeshRenderer.h"

namespace role {

class QuibDressItemHolder;

class QuibDressItemModelSet {
public:
    using Renderers = std::vector<eng::Ref<eng::SkinnedMeshRenderer>>;

    explicit QuibDressItemModelSet(QuibDressItemHolder* itemHolder) : itemHolder_(itemHolder) {}

    QuibDressItemHolder* ItemHolder() const { return itemHolder_; }
    // Null until the dress unit sets them.
    const Renderers* ItemRenderers() const { return hasRenderers_ ? &itemRenderers_ : nullptr; }
    void SetItemRenderers(Renderers renderers);

    bool IsActive() const { return isActive_; }
    // Shows or hides the renderers' objects, in list order, when the value changes.
    void SetIsActive(bool active);

private:
    QuibDressItemHolder* itemHolder_;
    Renderers itemRenderers_;
    bool hasRenderers_ = false;
    bool isActive_ = true;
};

}  // namespace role
