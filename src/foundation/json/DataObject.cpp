/*
 * Keeps an object's members in an ordered list and, once there are enough of them, a hash map from
 * name to list position. Lookups by name go through Find, which trusts the map whenever it exists,
 * so each change to the list must keep the map in step. Public edits also call MarkChanged so that
 * cached text is rewritten; the constructors and Put do not.
 */
#include "foundation/json/DataObject.h"

#include "foundation/json/DataErrors.h"
#include "foundation/json/NullElement.h"

namespace foundation::json {

namespace {

// Below this many members a straight scan beats hashing.
constexpr std::size_t IndexThreshold = 16;

[[noreturn]] void ThrowDuplicate(std::string_view key) {
    throw ArgumentError("an item with the same key has already been added: " + std::string(key),
                        "key");
}

}  // namespace

DataObject::DataObject(std::span<const DataPair> pairs) {
    for (const auto& pair : pairs) {
        if (Find(pair.first)) ThrowDuplicate(pair.first);
        Append(pair.first, pair.second);
    }
}

DataObject::DataObject(std::initializer_list<DataPair> pairs)
    : DataObject(std::span<const DataPair>(pairs.begin(), pairs.size())) {}

DataObject::~DataObject() = default;

DataElementPtr DataObject::Item(std::string_view key) const {
    const auto at = Find(key);
    return at ? _values[*at].second : NullElement::Instance();
}

void DataObject::SetItem(std::string_view key, DataElementPtr node) {
    Put(std::string(key), std::move(node));
    MarkChanged();
}

bool DataObject::ContainsKey(std::string_view key) const { return Find(key).has_value(); }

void DataObject::Merge(const DataElementPtr& other) {
    // The cast gives nullptr for an empty pointer and for other kinds of node, which leaves this
    // object untouched.
    const auto* source = dynamic_cast<const DataObject*>(other.get());
    if (source == nullptr) return;
    // Collect first: other may be this very object.
    std::vector<DataPair> missing;
    for (const auto& pair : source->_values) {
        // An empty member counts as present: merging {"a": 1} into {"a": null} keeps the null.
        if (!Find(pair.first)) missing.push_back(pair);
    }
    for (auto& pair : missing) Append(std::move(pair.first), std::move(pair.second));
    MarkChanged();
}

void DataObject::Add(std::string_view key, DataElementPtr node) {
    if (Find(key)) ThrowDuplicate(key);
    Append(std::string(key), std::move(node));
    MarkChanged();
}

// The qualified call runs this class's Add even when a derived class overrides it.
void DataObject::Add(const DataPair& pair) { DataObject::Add(pair.first, pair.second); }

void DataObject::AddRange(std::span<const DataPair> pairs) {
    for (const auto& pair : pairs) DataObject::Add(pair.first, pair.second);
}

bool DataObject::Remove(std::string_view key) {
    const auto at = Find(key);
    if (!at) return false;
    _values.erase(_values.begin() + static_cast<std::ptrdiff_t>(*at));
    // Erasing shifts later members down by one, so their positions in the map would be wrong:
    // removing position 2 of 20 moves 3..19 to 2..18.
    RebuildIndex();
    MarkChanged();
    return true;
}

bool DataObject::Remove(const DataPair& pair) {
    if (!Contains(pair)) return false;
    return DataObject::Remove(pair.first);
}

void DataObject::Clear() {
    _values.clear();
    _index.reset();
    MarkChanged();
}

bool DataObject::Contains(const DataPair& pair) const {
    const auto at = Find(pair.first);
    // Compares node pointers, not contents: two separate nodes both holding 5 do not match.
    return at && _values[*at].second == pair.second;
}

// The result tells a missing member from an empty one, as node ends up empty in both cases.
bool DataObject::TryGetValue(std::string_view key, DataElementPtr& node) const {
    const auto at = Find(key);
    node = at ? _values[*at].second : nullptr;
    return at.has_value();
}

bool DataObject::ChangedAfter(std::uint64_t stamp, int depth) const {
    if (ChangedAfterSelf(stamp)) return true;
    for (const auto& pair : _values) {
        // Each level adds one to the depth, which is how ChildChangedAfter stops on a node that
        // holds itself.
        if (ChildChangedAfter(pair.second, stamp, depth + 1)) return true;
    }
    return false;
}

void DataObject::Put(std::string key, DataElementPtr node) {
    if (const auto at = Find(key)) {
        _values[*at].second = std::move(node);
    } else {
        Append(std::move(key), std::move(node));
    }
}

// The key must not be present yet: the list would hold it twice, while the map would keep the
// first position.
void DataObject::Append(std::string key, DataElementPtr node) {
    _values.emplace_back(std::move(key), std::move(node));
    if (_index) {
        _index->emplace(_values.back().first, _values.size() - 1);
    } else if (_values.size() >= IndexThreshold) {
        // The 16th member triggers the first build, which covers the 15 already there.
        RebuildIndex();
    }
}

std::optional<std::size_t> DataObject::Find(std::string_view key) const {
    if (_index) {
        // KeyHash and equal_to<> are transparent, so the lookup needs no temporary string.
        const auto found = _index->find(key);
        if (found == _index->end()) return std::nullopt;
        return found->second;
    }
    for (std::size_t i = 0; i < _values.size(); ++i) {
        if (_values[i].first == key) return i;
    }
    return std::nullopt;
}

void DataObject::RebuildIndex() {
    // Dropping from 16 members to 15 discards the map, and Find scans again.
    if (_values.size() < IndexThreshold) {
        _index.reset();
        return;
    }
    _index = std::make_unique<Index>();
    _index->reserve(_values.size());
    for (std::size_t i = 0; i < _values.size(); ++i) _index->emplace(_values[i].first, i);
}

}  // namespace foundation::json
