// An array node: items in order. Add drops empty pointers (so JSON nulls in arrays are not kept);
// the bulk operations, Insert and SetItem take them.
#pragma once

#include <initializer_list>

#include "foundation/json/DataElement.h"

namespace foundation::json {

class DataArray : public DataElement {
public:
    DataArray() = default;
    // Takes every item, empty pointers included.
    explicit DataArray(std::vector<DataElementPtr> items) : _list(std::move(items)) {}
    DataArray(std::initializer_list<DataElementPtr> items) : _list(items) {}
    ~DataArray() override;

    int Count() const override { return static_cast<int>(_list.size()); }
    foundation::json::DataType DataType() const override {
        return foundation::json::DataType::Array;
    }
    using DataElement::Item;
    using DataElement::SetItem;
    // OutOfRangeError outside 0 to Count() - 1.
    DataElementPtr Item(int index) const override;
    void SetItem(int index, DataElementPtr node) override;

    // Appends the node; an empty pointer is ignored.
    virtual void Add(DataElementPtr node);
    // Appends every node, empty pointers included.
    virtual void AddRange(std::span<const DataElementPtr> nodes);
    // OutOfRangeError outside 0 to Count().
    virtual void Insert(int index, DataElementPtr node);
    virtual void RemoveAt(int index);
    // Removes the first item that is this very node.
    virtual bool Remove(const DataElementPtr& node);
    virtual void Clear();

    bool Contains(const DataElementPtr& node) const { return IndexOf(node) >= 0; }
    // Position of the first item that is this very node, or -1.
    int IndexOf(const DataElementPtr& node) const;
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

protected:
    bool ChangedAfter(std::uint64_t stamp, int depth) const override;

private:
    friend class JsonTokenParser;

    void CheckIndex(int index, std::size_t limit) const;

    std::vector<DataElementPtr> _list;
};

}  // namespace foundation::json
