#pragma once
// Dictionaries whose keyed read fills a missing key instead of failing:
//   AutoDictionary  makes the value with its factory (by default a new default value), stores it
//                   and returns it;
//   Index           a multimap: a missing key reads as a new empty list, kept under the key, so
//                   values are added to and removed from the list that Item returns.
// A factory that throws stores nothing. Enumeration follows the framework dictionary's order.
#include <functional>
#include <utility>
#include <vector>

#include "foundation/Dictionary.h"

namespace foundation {

template <class TKey, class TValue>
class AutoDictionary : public Dictionary<TKey, TValue> {
public:
    using Factory = std::function<TValue(const TKey&)>;

    AutoDictionary() : factory_([](const TKey&) { return TValue{}; }) {}
    explicit AutoDictionary(Factory factory) : factory_(std::move(factory)) {}

    TValue& Item(const TKey& key) {
        if (TValue* found = this->Find(key)) return *found;
        TValue made = factory_(key);
        return this->Insert(key, std::move(made));
    }
    void SetItem(TKey key, TValue value) { this->Set(std::move(key), std::move(value)); }

private:
    Factory factory_;
};

template <class TKey, class TValue>
class Index : public AutoDictionary<TKey, std::vector<TValue>> {
public:
    Index() = default;
};

}  // namespace foundation
