#pragma once
// Shows one panel of a set at a time. All panels start hidden, none active.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace presentation {

class ViewToggle : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::SceneObject>> views;

    template <class V>
    void Fields(V& v) {
        v("views", views);
    }

    void OnCreated() override;
    // An index outside `views` is ignored with a warning.
    void OpenView(int viewIndex);
    void OpenView(eng::SceneObject* view) { ToggleView(view); }
    // Hides the active panel, then shows `screen` as the active one (also when it was already).
    void ToggleView(eng::SceneObject* screen);

    // Owned by the world; null when no view is shown or it is gone.
    eng::SceneObject* ActiveView() const { return _activeView.Get(); }

private:
    eng::Ref<eng::SceneObject> _activeView;
};

}  // namespace presentation
