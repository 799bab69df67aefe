/*
 * Wraps the base object's edits with notifications. Additions are found by comparing the member
 * count before and after, which relies on new members going to the end of the pair list.
 */
#include "foundation/json/ObservableDataObject.h"

namespace foundation::json {

void ObservableDataObject::SetItem(std::string_view key, DataElementPtr node) {
    DataElementPtr old;
    // Looked up before the edit, because afterwards the key exists either way and the old node is
    // gone from the object.
    const bool replacing = TryGetValue(key, old);
    DataObject::SetItem(key, node);
    Items newItems{DataPair(std::string(key), std::move(node))};
    if (replacing) {
        InvokeHandlers(CollectionAction::Replace, newItems,
                       {DataPair(std::string(key), std::move(old))});
    } else {
        InvokeHandlers(CollectionAction::Add, newItems, {});
    }
}

void ObservableDataObject::Merge(const DataElementPtr& other) {
    const int count = Count();
    DataObject::Merge(other);
    NotifyAddedSince(count);
}

void ObservableDataObject::Add(std::string_view key, DataElementPtr node) {
    const int count = Count();
    DataObject::Add(key, std::move(node));
    NotifyAddedSince(count);
}

void ObservableDataObject::Add(const DataPair& pair) {
    // Forwards to the key overload, which does the notifying, so subscribers hear of the pair
    // once.
    ObservableDataObject::Add(pair.first, pair.second);
}

void ObservableDataObject::AddRange(std::span<const DataPair> pairs) {
    const int count = Count();
    try {
        DataObject::AddRange(pairs);
    } catch (...) {
        // The pairs before the failing one stay added; tell of them before passing the error on.
        NotifyAddedSince(count);
        throw;
    }
    NotifyAddedSince(count);
}

bool ObservableDataObject::Remove(std::string_view key) {
    DataElementPtr old;
    // Fetches the node first, as the notification needs it after removal.
    TryGetValue(key, old);
    if (!DataObject::Remove(key)) return false;
    InvokeHandlers(CollectionAction::Remove, {}, {DataPair(std::string(key), std::move(old))});
    return true;
}

bool ObservableDataObject::Remove(const DataPair& pair) {
    if (!DataObject::Remove(pair)) return false;
    InvokeHandlers(CollectionAction::Remove, {}, {pair});
    return true;
}

void ObservableDataObject::Clear() {
    Items oldItems(begin(), end());
    DataObject::Clear();
    InvokeHandlers(CollectionAction::Reset, {}, oldItems);
}

void ObservableDataObject::NotifyAddedSince(int count) {
    const auto pairs = GetDataPairs();
    // Nothing was appended, for example by a Merge that brought no new keys. With a count of 2 and
    // four pairs now, the pairs at 2 and 3 are reported.
    if (static_cast<int>(pairs.size()) == count) return;
    InvokeHandlers(CollectionAction::Add, Items(pairs.begin() + count, pairs.end()), {});
}

}  // namespace foundation::json
