#pragma once
// A view list whose items form a single choice of GoToggle buttons: a click on an item selects
// it (a click on the selected one keeps it selected and raises the event again). A selection
// outside the list, or a toggle that is no item of the list, is ignored with a warning.
#include <string>
#include <utility>
#include <vector>

#include "presentation/lists/GenericViewList.h"
#include "presentation/lists/GoToggle.h"

namespace presentation {

template <class TItem = eng::Component, class TData = std::any, class TDataId = std::string>
class GoToggleViewList : public GenericViewList<TItem, TData, TDataId> {
    using Base = GenericViewList<TItem, TData, TDataId>;

public:
    kernel::Event<TItem*> ToggleSelectedEvent;

    void SelectItemByIndex(int index, bool allowEventDispatch) {
        if (index < 0 || index >= this->Count()) {
            viewlist::LogIgnored("GoToggleViewList", "SelectItemByIndex " + std::to_string(index) +
                                                         " is outside the list");
            return;
        }
        if (GoToggle* previous = ToggleAt(_selectedIndex)) previous->SetIsOn(false);
        _selectedIndex = index;
        if (GoToggle* toggle = ToggleAt(index)) toggle->SetIsOn(true);
        if (allowEventDispatch) ToggleSelectedEvent.Raise(this->ViewAt(index));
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
        for (int i = 0; i < this->Count(); ++i) {
            if (GoToggle* toggle = ToggleAt(i)) toggle->SetIsOn(false);
        }
    }

protected:
    void OnItemAdded(TItem* itemView, eng::SceneObject* itemObject) override {
        Base::OnItemAdded(itemView, itemObject);
        auto* toggle = itemObject->GetComponent<GoToggle>();
        if (!toggle) return;
        const eng::Ref<GoToggleViewList> self(this);
        const int id = toggle->ToggleEvent.Subscribe([self](GoToggle& clicked) {
            if (GoToggleViewList* list = self.Get()) list->OnToggle(clicked);
        });
        subscriptions_.emplace_back(eng::Ref<GoToggle>(toggle), id);
    }
    void OnItemRemoved(TItem* itemView, eng::SceneObject* itemObject) override {
        Base::OnItemRemoved(itemView, itemObject);
        std::erase_if(subscriptions_, [&](const auto& entry) {
            GoToggle* toggle = entry.first.Get();
            if (!toggle || toggle->Owner() != itemObject) return !toggle;
            toggle->ToggleEvent.Unsubscribe(entry.second);
            return true;
        });
    }

private:
    // Owned by the world, as a component of the item's object.
    GoToggle* ToggleAt(int index) const {
        if (index < 0 || index >= this->Count()) return nullptr;
        eng::SceneObject* object = this->gameObjectList[static_cast<size_t>(index)].Get();
        return object ? object->GetComponent<GoToggle>() : nullptr;
    }
    void OnToggle(GoToggle& toggle) {
        const int index = this->IndexOf(toggle.Owner());
        if (index < 0) {
            viewlist::LogIgnored("GoToggleViewList",
                                 "a toggle that is not in the list: " + toggle.Owner()->Name());
            return;
        }
        SelectItemByIndex(index, true);
    }

    int _selectedIndex = -1;
    std::vector<std::pair<eng::Ref<GoToggle>, int>> subscriptions_;
};

}  // namespace presentation
