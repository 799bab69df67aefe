#pragma once
// Hides listed objects (by name, then by tag) when it starts and, when `reactivate` is set, shows
// them again when it is destroyed. Names and tags that find nothing are skipped, and so are
// hidden objects that are gone by then.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace presentation {

class ObjectHider : public eng::Behaviour {
public:
    std::vector<std::string> deactivateByName;
    std::vector<std::string> deactivateByTag;
    bool deactivate = true;
    bool reactivate = false;

    template <class V>
    void Fields(V& v) {
        v("deactivateByName", deactivateByName);
        v("deactivateByTag", deactivateByTag);
        v("deactivate", deactivate);
        v("reactivate", reactivate);
    }

    [[nodiscard]] std::vector<eng::SceneObject*> GetDeactivations() const;
    void Deactivate();
    void Reactivate();

    void OnStarted() override { Deactivate(); }
    void OnDestroyed() override { Reactivate(); }

private:
    std::vector<eng::Ref<eng::SceneObject>> _deactivations;
};

}  // namespace presentation
