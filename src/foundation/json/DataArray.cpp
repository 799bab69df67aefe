/*
 * Keeps an ordered list of child nodes and records changes to it. Edits by index check the index
 * first, then alter the list and call MarkChanged, so a bad index leaves both the items and the
 * change stamp as they were. ChangedAfter combines the array's own stamp with its children's
 * answers.
 */
#include "foundation/json/DataArray.h"

#include <algorithm>

#include "foundation/json/DataErrors.h"

namespace foundation::json {

DataArray::~DataArray() = default;

DataElementPtr DataArray::Item(int index) const {
    CheckIndex(index, _list.size());
    return _list[static_cast<std::size_t>(index)];
}

void DataArray::SetItem(int index, DataElementPtr node) {
    CheckIndex(index, _list.size());
    _list[static_cast<std::size_t>(index)] = std::move(node);
    MarkChanged();
}

void DataArray::Add(DataElementPtr node) {
    // Nothing was added, so the array is not marked as changed either.
    if (!node) return;
    _list.push_back(std::move(node));
    MarkChanged();
}

void DataArray::AddRange(std::span<const DataElementPtr> nodes) {
    _list.insert(_list.end(), nodes.begin(), nodes.end());
    MarkChanged();
}

void DataArray::Insert(int index, DataElementPtr node) {
    // One past the end is allowed and appends: with 3 items, index 3 is accepted and 4 throws.
    CheckIndex(index, _list.size() + 1);
    _list.insert(_list.begin() + index, std::move(node));
    MarkChanged();
}

void DataArray::RemoveAt(int index) {
    CheckIndex(index, _list.size());
    _list.erase(_list.begin() + index);
    MarkChanged();
}

bool DataArray::Remove(const DataElementPtr& node) {
    const int at = IndexOf(node);
    if (at < 0) return false;
    // The qualified name skips virtual dispatch, so a derived class's RemoveAt is not called from
    // here.
    DataArray::RemoveAt(at);
    return true;
}

void DataArray::Clear() {
    _list.clear();
    MarkChanged();
}

int DataArray::IndexOf(const DataElementPtr& node) const {
    // Compares pointers, not contents; an empty pointer finds the first empty item.
    const auto found = std::find(_list.begin(), _list.end(), node);
    return found == _list.end() ? -1 : static_cast<int>(found - _list.begin());
}

bool DataArray::ChangedAfter(std::uint64_t stamp, int depth) const {
    if (ChangedAfterSelf(stamp)) return true;
    return std::any_of(_list.begin(), _list.end(), [&](const DataElementPtr& item) {
        return ChildChangedAfter(item, stamp, depth + 1);
    });
}

void DataArray::CheckIndex(int index, std::size_t limit) const {
    if (index < 0 || static_cast<std::size_t>(index) >= limit) {
        throw OutOfRangeError("index " + std::to_string(index) + " is outside the " +
                                  std::to_string(_list.size()) + " items",
                              "index");
    }
}

}  // namespace foundation::json
