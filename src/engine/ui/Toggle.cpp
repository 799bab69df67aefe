/*
 * Keeps a toggle's value in step with its group's rule. A toggle is in the group's list only while
 * active: it registers on activation and leaves on deactivation or a change of group. When an
 * active one comes on, or joins while on, the group turns the others off through their own
 * SetIsOn, so their actions fire too.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace eng {

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* group = group_.Get();
    if (!on && group && IsActiveAndEnabled() && !group->allowSwitchOff &&
        group->ActiveToggles() == std::vector<Toggle*>{this})
        return;
    isOn_ = on;
    // `isOn_` is already set here: when B comes on while A is on, A's own check finds both on and
    // lets A go off. A's action fires before B's.
    if (on && group && IsActiveAndEnabled()) group->NotifyToggleOn(this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_.Get() == group) return;
    if (ToggleGroup* old = group_.Get()) old->Unregister(this);
    group_ = group;
    if (group && IsActiveAndEnabled()) {
        group->Register(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnActivated() {
    if (ToggleGroup* group = group_.Get()) {
        group->Register(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::OnDeactivated() {
    if (ToggleGroup* group = group_.Get()) group->Unregister(this);
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& t : toggles_) {
        if (t && t->IsOn()) on.push_back(t.Get());
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool allowed = allowSwitchOff;
    // Without this the last toggle on would refuse to go off.
    allowSwitchOff = true;
    for (Toggle* t : ActiveToggles()) t->SetIsOn(false);
    allowSwitchOff = allowed;
}

void ToggleGroup::Register(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end())
        toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    // Also drops entries whose toggle is gone.
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    for (Toggle* other : ActiveToggles()) {
        if (other != toggle) other->SetIsOn(false);
    }
}

}  // namespace eng
