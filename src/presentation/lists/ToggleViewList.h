#pragma once
// A view list whose items form a single-choice group of UI toggles: the toggle group on the
// list's object. Selecting with events switches the item's toggle on (the group switches the
// others off and the selection events follow); without events the list hears none of the
// changes, so the new selection stands and nothing is raised. A selection outside the list, or a
// toggle of the group that is no item of the list, is ignored with a warning.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Toggle.h"
#include "foundation/log/CoreLogger.h"
#include "presentation/lists/GenericViewList.h"

namespace presentation {

template <class TItem = eng::Component, class TData = std::any, class TDataId = std::string>
class ToggleViewList : public GenericViewList<TItem, TData, TDataId> {
    using Base = GenericViewList<TItem, TData, TDataId>;

public:
    kernel::Event<TItem*> ToggleSelectedEvent;
    kernel::Event<TItem*> ToggleUnSelectedEvent;

    void OnCreated() override {
        // The group first: items the content listed join it during the list's creation.
        _toggleGroup = this->template GetComponent<eng::ToggleGroup>();
        Base::OnCreated();
    }

    void SelectItemByIndex(int index, bool allowEventDispatch) {
        if (index < 0 || index >= this->Count()) {
            viewlist::LogIgnored("ToggleViewList", "SelectItemByIndex " + std::to_string(index) +
                                                       " is outside the list");
            return;
        }
        _selectedIndex = index;
        eng::Toggle* toggle = ToggleAt(index);
        if (!toggle || toggle->IsOn()) return;
        if (allowEventDispatch) {
            toggle->SetIsOn(true);
            return;
        }
        // The group switches the old selection off as well; heard, that would undo the new one.
        muted_ = true;
        toggle->SetIsOn(true);
        muted_ = false;
    }
    void SelectItemById(const TDataId& id, bool allowEventDispatch) {
        const int index = this->GetItemIndexById(id);
        if (index >= 0) SelectItemByIndex(index, allowEventDispatch);
    }
    // Owned by the world; null when nothing is selected.
    TItem* SelectedItem() const { return this->ViewAt(_selectedIndex); }
    int SelectedIndex() const { return _selectedIndex; }
    void ResetSelected() {
        _selectedIndex = -1;
        if (eng::ToggleGroup* group = _toggleGroup.Get()) group->SetAllTogglesOff();
    }

protected:
    void OnItemAdded(TItem* itemView, eng::SceneObject* itemObject) override {
        Base::OnItemAdded(itemView, itemObject);
        auto* toggle = itemObject->GetComponent<eng::Toggle>();
        if (!toggle) {
            foundation::CoreLogger::LogError("ToggleViewList",
                                             "ImplementToggle missing Toggle component");
            return;
        }
        toggle->SetGroup(_toggleGroup.Get());
        toggle->SetIsOnWithoutNotify(false);
        heard_.emplace_back(toggle);
        const eng::Ref<ToggleViewList> self(this);
        const eng::Ref<eng::Toggle> source(toggle);
        toggle->onValueChanged.AddListener([self, source](bool isSelected) {
            ToggleViewList* list = self.Get();
            if (list && list->Hears(source)) list->OnToggleValueChanged(isSelected);
        });
    }
    void OnItemRemoved(TItem* itemView, eng::SceneObject* itemObject) override {
        Base::OnItemRemoved(itemView, itemObject);
        if (!itemObject) return;
        if (auto* toggle = itemObject->GetComponent<eng::Toggle>())
            std::erase(heard_, eng::Ref<eng::Toggle>(toggle));
    }

private:
    bool Hears(const eng::Ref<eng::Toggle>& toggle) const {
        return !muted_ && toggle && std::find(heard_.begin(), heard_.end(), toggle) != heard_.end();
    }
    // Owned by the world, as a component of the item's object.
    eng::Toggle* ToggleAt(int index) const {
        eng::SceneObject* object = this->gameObjectList[static_cast<size_t>(index)].Get();
        return object ? object->GetComponent<eng::Toggle>() : nullptr;
    }

    void OnToggleValueChanged(bool isSelected) {
        eng::ToggleGroup* group = _toggleGroup.Get();
        if (isSelected) {
            const std::vector<eng::Toggle*> on =
                group ? group->ActiveToggles() : std::vector<eng::Toggle*>{};
            if (on.empty()) return;
            const int index = this->IndexOf(on.front()->Owner());
            if (index < 0) {
                viewlist::LogIgnored(
                    "ToggleViewList",
                    "a toggle of the group is not in the list: " + on.front()->Owner()->Name());
                return;
            }
            _selectedIndex = index;
            ToggleSelectedEvent.Raise(this->ViewAt(index));
            return;
        }
        if (group && group->allowSwitchOff && _selectedIndex != -1) {
            ToggleUnSelectedEvent.Raise(this->ViewAt(_selectedIndex));
            _selectedIndex = -1;
        }
    }

    int _selectedIndex = -1;
    eng::Ref<eng::ToggleGroup> _toggleGroup;
    std::vector<eng::Ref<eng::Toggle>> heard_;  // the item toggles whose changes this list hears
    bool muted_ = false;                        // a selection without events is under way
};

}  // namespace presentation
