#pragma once
// A dictionary whose keyed read gives a fixed default for a missing key instead of failing, and
// stores nothing for it. The logger's modules by name, JSON object children and the transform
// helpers' tables read missing keys this way.
#include <utility>

#include "foundation/Dictionary.h"

namespace foundation {

template <class TKey, class TValue>
class DefaultingDictionary : public Dictionary<TKey, TValue> {
public:
    explicit DefaultingDictionary(TValue defaultValue) : default_(std::move(defaultValue)) {}

    // The stored value when the key is present (even one equal to the default), else the default.
    template <class Q>
    const TValue& Item(const Q& key) const {
        const TValue* found = this->Find(key);
        return found ? *found : default_;
    }
    void SetItem(TKey key, TValue value) { this->Set(std::move(key), std::move(value)); }

    // Stores the value when the key is missing; a present key keeps its value and gives false.
    bool AddIfMissing(TKey key, TValue value) {
        return this->TryAdd(std::move(key), std::move(value));
    }
    bool AddIfMissing(std::pair<TKey, TValue> pair) {
        return this->TryAdd(std::move(pair.first), std::move(pair.second));
    }

    const TValue& Default() const { return default_; }
    void SetDefault(TValue value) { default_ = std::move(value); }

private:
    TValue default_;
};

}  // namespace foundation
