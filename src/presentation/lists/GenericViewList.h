#pragma once
// A list that builds one item view per data element from an object template, under its own
// object, and finds items by id. The first item may have a template of its own (used whenever the
// list is empty); the items already listed in `gameObjectList` by the content are taken on
// creation. TItem is any component type or interface on the item objects; item views may
// implement IGenericListData<TData> (given the element) and IIdentifiable<TDataId> (found by id).
//
// GenericViewList<TItem, TData> and GenericViewList<TItem> fix the later types by default; the
// content names GenericViewList<> (scene components, any data, text ids), and game code derives
// and registers typed lists.
#include <any>
#include <string>
#include <vector>

#include "data/models/PrefabData.h"
#include "engine/Behaviour.h"
#include "engine/Instantiate.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "kernel/interfaces/IAssetManager.h"
#include "kernel/tasks/Event.h"
#include "presentation/lists/IGenericListData.h"
#include "presentation/lists/IIdentifiable.h"

namespace presentation {

// What every list shares whatever its types: template loading and the log lines.
namespace viewlist {
// Loads the record's template from its path when it has none (an error when the path is bad).
void LoadTemplate(data::PrefabData& record, kernel::IResourceLibrary* library);
kernel::IResourceLibrary* KernelLibrary();
void LogMissingTemplate();
void LogMissingComponent(const eng::SceneObject& object, const std::type_info& view);
void LogIgnored(const char* module, const std::string& text);
}  // namespace viewlist

template <class TItem = eng::Component, class TData = std::any, class TDataId = std::string>
class GenericViewList : public eng::Behaviour {
public:
    data::PrefabData firstTemplateData;
    data::PrefabData templateData;
    std::vector<eng::Ref<eng::SceneObject>> gameObjectList;

    template <class V>
    void Fields(V& v) {
        v("firstTemplateData", firstTemplateData);
        v("templateData", templateData);
        v("gameObjectList", gameObjectList);
    }

    kernel::Event<TItem*> ItemAddedAction;
    kernel::Event<TItem*> ItemRemovedAction;

    // Index-aligned with gameObjectList.
    const std::vector<TItem*>& ItemList() const { return _itemList; }
    int Count() const { return static_cast<int>(_itemList.size()); }

    void OnCreated() override {
        kernel::IResourceLibrary* library = viewlist::KernelLibrary();
        if (!library) return;
        _assetManager = library;
        viewlist::LoadTemplate(firstTemplateData, library);
        viewlist::LoadTemplate(templateData, library);
        if (!_itemList.empty()) return;
        const std::vector<eng::Ref<eng::SceneObject>> listed = gameObjectList;
        gameObjectList.clear();
        for (const auto& object : listed) {
            if (!object) continue;
            if (TItem* view = object->template GetComponent<TItem>()) {
                Append(view, *object);
            } else {
                viewlist::LogMissingComponent(*object, typeid(TItem));
            }
        }
    }
    void OnDestroyed() override {
        Reset();
        ItemAddedAction = {};
        ItemRemovedAction = {};
    }

    // A new item from the right template, or null (logged) when there is no template or the
    // made object has no TItem.
    // Every item is owned by the world, as a component of its object under the list.
    TItem* AddItem() {
        data::PrefabData& record =
            _itemList.empty() && firstTemplateData.itemPrefab ? firstTemplateData : templateData;
        if (!record.itemPrefab) {
            viewlist::LogMissingTemplate();
            return nullptr;
        }
        eng::SceneObject* object =
            eng::Instantiate(*record.itemPrefab, Owner(), eng::StayOption::Local);
        if (!object) return nullptr;
        TItem* view = object->GetComponent<TItem>();
        if (!view) {
            viewlist::LogMissingComponent(*object, typeid(TItem));
            eng::SceneObject::Destroy(object);
            return nullptr;
        }
        Append(view, *object);
        return view;
    }
    TItem* AddItem(const TData& data) {
        TItem* view = AddItem();
        if (auto* receiver = dynamic_cast<IGenericListData<TData>*>(view)) receiver->SetData(data);
        return view;
    }
    void AddItems(const std::vector<TData>& dataList) {
        for (const TData& data : dataList) AddItem(data);
    }
    void SetItems(const std::vector<TData>& dataList) {
        Reset();
        AddItems(dataList);
    }

    [[nodiscard]] int GetItemIndexById(const TDataId& id) const {
        for (int i = 0; i < Count(); ++i) {
            const auto* identifiable = dynamic_cast<const IIdentifiable<TDataId>*>(ViewAt(i));
            if (identifiable && identifiable->Identify(id)) return i;
        }
        return -1;
    }
    // Owned by the world; null when no item shows that id.
    [[nodiscard]] TItem* GetItemById(const TDataId& id) const {
        const int index = GetItemIndexById(id);
        return index < 0 ? nullptr : ViewAt(index);
    }
    void RemoveItemById(const TDataId& id) {
        const int index = GetItemIndexById(id);
        if (index >= 0) RemoveItemAt(index);
    }
    void RemoveItemAt(int index) {
        if (index < 0 || index >= Count()) return;
        TItem* view = ViewAt(index);
        eng::SceneObject* object = gameObjectList[static_cast<size_t>(index)].Get();
        OnItemRemoved(view, object);
        eng::SceneObject::Destroy(object);
        _itemList.erase(_itemList.begin() + index);
        gameObjectList.erase(gameObjectList.begin() + index);
    }
    void Reset() {
        for (int i = Count() - 1; i >= 0; --i) RemoveItemAt(i);
    }

    // Makes the template at `path` the regular item template.
    void LoadPrefab(const std::string& path) {
        if (path == templateData.itemPrefabPath && templateData.itemPrefab) return;
        templateData.itemPrefabPath = path;
        templateData.itemPrefab = nullptr;
        viewlist::LoadTemplate(templateData,
                               _assetManager ? _assetManager : viewlist::KernelLibrary());
    }

    // The view at the index, or null outside the list or when its object is gone.
    // Owned by the world.
    TItem* ViewAt(int index) const {
        if (index < 0 || index >= Count()) return nullptr;
        return gameObjectList[static_cast<size_t>(index)] ? _itemList[static_cast<size_t>(index)]
                                                          : nullptr;
    }
    // The index of the item object, or -1.
    int IndexOf(const eng::SceneObject* object) const {
        for (int i = 0; i < Count(); ++i) {
            if (object && gameObjectList[static_cast<size_t>(i)].Get() == object) return i;
        }
        return -1;
    }

protected:
    virtual void OnItemAdded(TItem* itemView, eng::SceneObject* itemObject) {
        (void)itemObject;
        ItemAddedAction.Raise(itemView);
    }
    virtual void OnItemRemoved(TItem* itemView, eng::SceneObject* itemObject) {
        (void)itemObject;
        ItemRemovedAction.Raise(itemView);
    }

private:
    void Append(TItem* view, eng::SceneObject& object) {
        gameObjectList.emplace_back(&object);
        _itemList.push_back(view);
        OnItemAdded(view, &object);
    }

    kernel::IResourceLibrary* _assetManager = nullptr;
    std::vector<TItem*> _itemList;
};

}  // namespace presentation
