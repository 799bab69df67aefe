// An object node: named members in the order they were added. A member's node may be empty (a
// JSON null). Objects with many members keep a hashed index beside the ordered list.
#pragma once

#include <initializer_list>
#include <iterator>
#include <optional>
#include <unordered_map>

#include "foundation/json/DataElement.h"

namespace foundation::json {

// One field of each member of a member list, as a range.
template <auto Member>
class MemberView {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = std::remove_cvref_t<decltype(std::declval<DataPair>().*Member)>;
        using pointer = const value_type*;
        using reference = const value_type&;

        Iterator() = default;
        explicit Iterator(std::vector<DataPair>::const_iterator at) : at_(at) {}
        reference operator*() const { return (*at_).*Member; }
        pointer operator->() const { return &((*at_).*Member); }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) { return Iterator(at_++); }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        std::vector<DataPair>::const_iterator at_;
    };

    explicit MemberView(const std::vector<DataPair>& values) : _values(&values) {}
    Iterator begin() const { return Iterator(_values->begin()); }
    Iterator end() const { return Iterator(_values->end()); }
    std::size_t size() const { return _values->size(); }

private:
    const std::vector<DataPair>* _values;
};

class DataObject : public DataElement {
public:
    DataObject() = default;
    // Adds every pair as Add does.
    explicit DataObject(std::span<const DataPair> pairs);
    DataObject(std::initializer_list<DataPair> pairs);
    ~DataObject() override;

    int Count() const override { return static_cast<int>(_values.size()); }
    foundation::json::DataType DataType() const override {
        return foundation::json::DataType::Object;
    }
    std::span<const DataPair> GetDataPairs() const override { return _values; }
    using DataElement::Item;
    using DataElement::SetItem;
    // The member, an empty pointer for an empty member, the Null node when missing.
    DataElementPtr Item(std::string_view key) const override;
    // Inserts or replaces the member.
    void SetItem(std::string_view key, DataElementPtr node) override;
    bool ContainsKey(std::string_view key) const override;
    // Adds each member of another object whose name this one lacks (the same node, not a copy).
    // Members already present keep their node; nested objects are not merged.
    void Merge(const DataElementPtr& other) override;

    // Adds a new member. Throws ArgumentError for a key already present. The empty text is a key
    // like any other, as in JSON.
    virtual void Add(std::string_view key, DataElementPtr node);
    virtual void Add(const DataPair& pair);
    // Adds each pair as Add does; stops at the first failure, keeping the pairs before it.
    virtual void AddRange(std::span<const DataPair> pairs);
    // False when there was no such member.
    virtual bool Remove(std::string_view key);
    // Removes the member only when both its name and its node match.
    virtual bool Remove(const DataPair& pair);
    virtual void Clear();

    bool Contains(const DataPair& pair) const;
    // The member's node, or false and an empty pointer when missing.
    bool TryGetValue(std::string_view key, DataElementPtr& node) const;
    // Live views of the member names and nodes, in member order.
    auto Keys() const { return MemberView<&DataPair::first>(_values); }
    auto Values() const { return MemberView<&DataPair::second>(_values); }
    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }

protected:
    bool ChangedAfter(std::uint64_t stamp, int depth) const override;

private:
    friend class JsonTokenParser;

    // Insert or replace without recording an edit, for building fresh nodes.
    void Put(std::string key, DataElementPtr node);
    void Append(std::string key, DataElementPtr node);
    std::optional<std::size_t> Find(std::string_view key) const;
    void RebuildIndex();

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };
    using Index = std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>>;

    std::vector<DataPair> _values;
    std::unique_ptr<Index> _index;
};

}  // namespace foundation::json
