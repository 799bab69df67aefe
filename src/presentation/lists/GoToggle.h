#pragma once
// The framework's own two-state button: a click flips it and raises ToggleEvent; `selected` is
// shown exactly while it is on, `unSelected` exactly while it is off.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "kernel/tasks/Event.h"

namespace presentation {

class GoToggle : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> selected;
    eng::Ref<eng::SceneObject> unSelected;
    bool isOn = false;

    template <class V>
    void Fields(V& v) {
        v("selected", selected);
        v("unSelected", unSelected);
        v("isOn", isOn);
    }

    kernel::Event<GoToggle&> ToggleEvent;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);

    void OnCreated() override;
    void OnStarted() override { SetIsOn(isOn); }
    void OnClick();
};

}  // namespace presentation
