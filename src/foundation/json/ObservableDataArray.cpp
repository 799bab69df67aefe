/*
 * Each edit runs the base array's operation first and then notifies, so an edit that throws is not
 * announced, and a subscriber that throws does not undo it.
 */
#include "foundation/json/ObservableDataArray.h"

namespace foundation::json {

void ObservableDataArray::SetItem(int index, DataElementPtr node) {
    // Held before the edit, since the base call replaces this entry.
    Items oldItems{DataArray::Item(index)};
    DataArray::SetItem(index, node);
    InvokeHandlers(CollectionAction::Replace, {std::move(node)}, oldItems);
}

void ObservableDataArray::Add(DataElementPtr node) {
    // A null pointer adds nothing and notifies nobody.
    if (!node) return;
    DataArray::Add(node);
    InvokeHandlers(CollectionAction::Add, {std::move(node)}, {});
}

void ObservableDataArray::AddRange(std::span<const DataElementPtr> nodes) {
    DataArray::AddRange(nodes);
    // One notification covers the whole range; an empty range sends none.
    if (!nodes.empty())
        InvokeHandlers(CollectionAction::Add, Items(nodes.begin(), nodes.end()), {});
}

void ObservableDataArray::Insert(int index, DataElementPtr node) {
    DataArray::Insert(index, node);
    InvokeHandlers(CollectionAction::Add, {std::move(node)}, {});
}

void ObservableDataArray::RemoveAt(int index) {
    Items oldItems{DataArray::Item(index)};
    DataArray::RemoveAt(index);
    InvokeHandlers(CollectionAction::Remove, {}, oldItems);
}

bool ObservableDataArray::Remove(const DataElementPtr& node) {
    if (!DataArray::Remove(node)) return false;
    InvokeHandlers(CollectionAction::Remove, {}, {node});
    return true;
}

void ObservableDataArray::Clear() {
    // Copied while the items are still there. Reset is sent even if the array was already empty.
    Items oldItems(begin(), end());
    DataArray::Clear();
    InvokeHandlers(CollectionAction::Reset, {}, oldItems);
}

}  // namespace foundation::json
