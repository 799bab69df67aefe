#pragma once
// The framework's dictionary: a hash map with a fixed, reproducible enumeration order. Entries
// come in the order in which their keys were first inserted; replacing a value keeps its place; a
// key inserted after removals takes the place of the most recently removed entry (last removed,
// first reused); Clear starts the order afresh. JSON objects, tree snapshots and caches show their
// entries in this order, so every keyed collection of the framework is built on this class.
//
// Every entry has its own allocation, so a reference or pointer to a value (from Find, Set or a
// keyed read) stays good until that key is removed, whatever else is inserted meanwhile.
//
// A null key (pointer keys) is rejected with std::invalid_argument. Text keys can be looked up
// with a std::string_view without making a string.
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/ObjectIdentity.h"

namespace foundation {

template <class K>
struct KeyHash : std::hash<K> {};
template <>
struct KeyHash<std::string> {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

template <class K>
struct KeyEqual : std::equal_to<K> {};
template <>
struct KeyEqual<std::string> : std::equal_to<> {
    using is_transparent = void;
};

template <class K, class V, class Hash = KeyHash<K>, class Eq = KeyEqual<K>>
class Dictionary {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;

private:
    using Slot = std::unique_ptr<value_type>;
    using Slots = std::vector<Slot>;

    template <class SlotsRef, class Value>
    class Iter {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::remove_const_t<Value>;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        Iter() = default;
        Iter(SlotsRef* slots, std::size_t at) : slots_(slots), at_(at) { Skip(); }
        reference operator*() const { return *(*slots_)[at_]; }
        pointer operator->() const { return &*(*slots_)[at_]; }
        Iter& operator++() {
            ++at_;
            Skip();
            return *this;
        }
        Iter operator++(int) {
            Iter old = *this;
            ++*this;
            return old;
        }
        friend bool operator==(const Iter& a, const Iter& b) { return a.at_ == b.at_; }

    private:
        void Skip() {
            while (at_ < slots_->size() && !(*slots_)[at_]) ++at_;
        }
        SlotsRef* slots_ = nullptr;
        std::size_t at_ = 0;
    };

public:
    using iterator = Iter<Slots, value_type>;
    using const_iterator = Iter<const Slots, const value_type>;

    Dictionary() = default;
    Dictionary(const Dictionary& other) : free_(other.free_), index_(other.index_) {
        slots_.reserve(other.slots_.size());
        for (const Slot& slot : other.slots_)
            slots_.push_back(slot ? std::make_unique<value_type>(*slot) : nullptr);
    }
    Dictionary(Dictionary&&) noexcept = default;
    Dictionary& operator=(const Dictionary& other) {
        if (this != &other) *this = Dictionary(other);
        return *this;
    }
    Dictionary& operator=(Dictionary&&) noexcept = default;
    ~Dictionary() = default;

    iterator begin() { return iterator(&slots_, 0); }
    iterator end() { return iterator(&slots_, slots_.size()); }
    const_iterator begin() const { return const_iterator(&slots_, 0); }
    const_iterator end() const { return const_iterator(&slots_, slots_.size()); }

    std::size_t Count() const { return index_.size(); }
    bool Empty() const { return index_.empty(); }

    template <class Q>
    bool ContainsKey(const Q& key) const {
        return index_.find(key) != index_.end();
    }

    // The stored value, or nullptr when the key is missing.
    template <class Q>
    V* Find(const Q& key) {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second]->second;
    }
    template <class Q>
    const V* Find(const Q& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second]->second;
    }

    template <class Q>
    bool TryGetValue(const Q& key, V& value) const {
        const V* found = Find(key);
        if (found) value = *found;
        return found != nullptr;
    }

    // Inserts, or replaces the value of a present key in its place.
    V& Set(K key, V value) {
        if (V* found = Find(key)) {
            *found = std::move(value);
            return *found;
        }
        return Insert(std::move(key), std::move(value));
    }

    // Inserts when the key is missing; false (and nothing changed) when it is present.
    bool TryAdd(K key, V value) {
        if (ContainsKey(key)) return false;
        Insert(std::move(key), std::move(value));
        return true;
    }

    template <class Q>
    bool Remove(const Q& key) {
        const auto it = index_.find(key);
        if (it == index_.end()) return false;
        const std::size_t at = it->second;
        index_.erase(it);
        slots_[at].reset();
        free_.push_back(at);
        return true;
    }

    void Clear() {
        index_.clear();
        slots_.clear();
        free_.clear();
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(Count());
        for (const auto& entry : *this) keys.push_back(entry.first);
        return keys;
    }

protected:
    // Inserts a key known to be missing.
    V& Insert(K key, V value) {
        if (ObjectIdentity<K>::IsNull(key)) throw std::invalid_argument("key");
        std::size_t at = slots_.size();
        if (!free_.empty()) {
            at = free_.back();
            free_.pop_back();
        } else {
            slots_.emplace_back();
        }
        index_.emplace(key, at);
        slots_[at] = std::make_unique<value_type>(std::move(key), std::move(value));
        return slots_[at]->second;
    }

private:
    Slots slots_;
    std::vector<std::size_t> free_;  // removed slots, most recent last
    std::unordered_map<K, std::size_t, Hash, Eq> index_;
};

}  // namespace foundation
