#pragma once
// Dictionaries that answer a missing key with a mapping function:
//   CachedMapper      stores what the mapper gave, so it runs once per key;
//   DictionaryMapper  stores nothing, so it runs on every read of a missing key.
// Without a mapper, missing keys read as the default value (null, zero).
#include <functional>
#include <utility>

#include "foundation/collections/AutoDictionary.h"

namespace foundation {

namespace detail {
template <class TKey, class TValue>
std::function<TValue(const TKey&)> OrDefault(std::function<TValue(const TKey&)> mapper) {
    if (mapper) return mapper;
    return [](const TKey&) { return TValue{}; };
}
}  // namespace detail

template <class TKey, class TValue>
class CachedMapper : public AutoDictionary<TKey, TValue> {
public:
    using Mapper = std::function<TValue(const TKey&)>;
    explicit CachedMapper(Mapper mapper)
        : AutoDictionary<TKey, TValue>(detail::OrDefault<TKey, TValue>(std::move(mapper))) {}
};

template <class TKey, class TValue>
class DictionaryMapper : public Dictionary<TKey, TValue> {
public:
    using Mapper = std::function<TValue(const TKey&)>;
    explicit DictionaryMapper(Mapper mapper)
        : mapper_(detail::OrDefault<TKey, TValue>(std::move(mapper))) {}

    TValue Item(const TKey& key) const {
        if (const TValue* found = this->Find(key)) return *found;
        return mapper_(key);
    }
    void SetItem(TKey key, TValue value) { this->Set(std::move(key), std::move(value)); }

private:
    Mapper mapper_;
};

}  // namespace foundation
