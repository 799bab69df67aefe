#pragma once
// An on/off switch that flips when clicked, and the group that keeps at most one of its toggles
// on (exactly one unless the group allows switching all off).
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiAction.h"

namespace eng {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    UiAction<bool> onValueChanged;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("isOn", isOn_);
        v("group", group_);
        v("onValueChanged", onValueChanged);
    }

    bool IsOn() const { return isOn_; }
    // Tells the value-changed action when the value changes; within a group, turning one on
    // turns the others off, and the last one on stays on unless the group allows all off.
    void SetIsOn(bool on);
    // Sets the value without telling anyone.
    void SetIsOnWithoutNotify(bool on);
    // Owned by the world; null when the toggle is in no group or the group is gone.
    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEvent& event) override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Set(bool on, bool notify);

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    template <class V>
    void Fields(V& v) {
        v("allowSwitchOff", allowSwitchOff);
    }

    [[nodiscard]] bool AnyTogglesOn() const;
    [[nodiscard]] std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    // Turns every other toggle off.
    void NotifyToggleOn(Toggle* toggle);

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace eng
