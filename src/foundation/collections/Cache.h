#pragma once
// Bounded caches of values made on demand by a factory. Each entry counts its requests and can
// be pinned (Get with retain, then Release). A full cache evicts before each insertion at most one
// unpinned entry: the one requested least often per second of its age on the game clock, handing
// its value to the destroyer. Entries made in the current frame are never evicted, so a cache can
// grow past its maximum size within one frame.
//
// MapCache walks its entries in the framework dictionary's order, SortedCache by ascending key;
// among equally cold entries the first one met goes. Main thread only.
#include <cfloat>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/Time.h"
#include "foundation/Dictionary.h"
#include "foundation/ObjectIdentity.h"
#include "foundation/log/CoreLogger.h"

namespace foundation {

template <class TKey, class TValue>
class ICache {
public:
    virtual ~ICache() = default;
    virtual void Add(const TKey& key) = 0;
    virtual void Add(const TKey& key, TValue value) = 0;
    virtual TValue Get(const TKey& key, bool retain) = 0;
    virtual void Release(const TKey& key) = 0;
    // Releases every entry holding this very value.
    virtual void ReleaseValue(const TValue& value) = 0;
    virtual bool ContainsKey(const TKey& key) const = 0;
    virtual bool TryGetValue(const TKey& key, TValue& value) const = 0;
};

// One cached value with its request and retain counts and its creation time (game clock).
template <class TValue>
class CacheEntry {
public:
    explicit CacheEntry(TValue value)
        : value_(std::move(value)), creationTime_(eng::Time::GameTime()) {}

    const TValue& Value() const { return value_; }
    int RequestCount() const { return requestCount_; }
    int RetainCount() const { return refCount_; }
    void IncRequestCount() { ++requestCount_; }
    void Retain() { ++refCount_; }
    // False, changing nothing, when there is no retain left to release: a count below zero would
    // pin the entry for good.
    bool Release() {
        if (refCount_ == 0) return false;
        --refCount_;
        return true;
    }
    bool ReadyForGabage() const { return refCount_ == 0; }
    // Requests per second of age; infinite in the frame the entry was made.
    float RequestFrequency() const {
        return static_cast<float>(requestCount_) / (eng::Time::GameTime() - creationTime_);
    }

private:
    TValue value_;
    int refCount_ = 0;
    int requestCount_ = 1;  // the creation counts as one
    float creationTime_;
};

template <class TKey, class TValue, class TMap>
class Cache : public ICache<TKey, TValue> {
public:
    using Factory = std::function<TValue(const TKey&)>;
    using Destroyer = std::function<void(const TValue&)>;
    static constexpr int DefaultMaxSize = 20;

    void Add(const TKey& key) override {
        if (Find(key)) return;
        Insert(key, [&] { return factory_(key); });
    }
    void Add(const TKey& key, TValue value) override {
        if (Find(key)) return;
        Insert(key, [&] { return std::move(value); });
    }
    TValue Get(const TKey& key, bool retain) override {
        if (Entry* entry = Find(key)) {
            entry->IncRequestCount();
            if (retain) entry->Retain();
            return entry->Value();
        }
        Entry& entry = Insert(key, [&] { return factory_(key); });
        if (retain) entry.Retain();
        return entry.Value();
    }
    void Release(const TKey& key) override {
        if (Entry* entry = Find(key)) ReleaseEntry(*entry);
    }
    void ReleaseValue(const TValue& value) override {
        for (auto& [key, entry] : data_) {
            if (ObjectIdentity<TValue>::Same(entry.Value(), value)) ReleaseEntry(entry);
        }
    }
    bool ContainsKey(const TKey& key) const override { return Find(key) != nullptr; }
    bool TryGetValue(const TKey& key, TValue& value) const override {
        const Entry* entry = Find(key);
        value = entry ? entry->Value() : TValue{};
        return entry != nullptr;
    }

    int MaxSize() const { return maxSize_; }
    // Lowering the size evicts nothing now; each later insertion evicts at most one entry.
    void SetMaxSize(int value) { maxSize_ = value; }
    int Count() const { return static_cast<int>(Size()); }

protected:
    using Entry = CacheEntry<TValue>;

    explicit Cache(
        Factory factory, Destroyer destroyer = [](const TValue&) {}, int maxSize = DefaultMaxSize)
        : maxSize_(maxSize), factory_(std::move(factory)), destroyer_(std::move(destroyer)) {}

private:
    static void CheckKey(const TKey& key) {
        if (ObjectIdentity<TKey>::IsNull(key)) throw std::invalid_argument("key");
    }
    Entry* Find(const TKey& key) {
        return const_cast<Entry*>(static_cast<const Cache*>(this)->Find(key));
    }
    const Entry* Find(const TKey& key) const {
        CheckKey(key);
        if constexpr (requires { data_.Find(key); }) {
            return data_.Find(key);
        } else {
            const auto it = data_.find(key);
            return it == data_.end() ? nullptr : &it->second;
        }
    }
    std::size_t Size() const {
        if constexpr (requires { data_.Count(); }) {
            return data_.Count();
        } else {
            return data_.size();
        }
    }
    // Evicts first when full; a factory that throws stores nothing.
    template <class Make>
    Entry& Insert(const TKey& key, Make&& make) {
        if (static_cast<int>(Size()) >= maxSize_) CollectGarbage();
        Entry entry(make());
        if constexpr (requires { data_.Set(key, std::move(entry)); }) {
            return data_.Set(key, std::move(entry));
        } else {
            return data_.insert_or_assign(key, std::move(entry)).first->second;
        }
    }
    void ReleaseEntry(Entry& entry) {
        if (!entry.Release())
            CoreLogger::LogWarning("cache entry released more often than retained");
    }
    void CollectGarbage() {
        const TKey* chosen = nullptr;
        float lowest = FLT_MAX;
        for (const auto& [key, entry] : data_) {
            if (entry.RetainCount() != 0) continue;
            const float frequency = entry.RequestFrequency();
            if (frequency < lowest) {
                lowest = frequency;
                chosen = &key;
            }
        }
        if (!chosen) return;
        const TKey key = *chosen;
        const TValue& value = Find(key)->Value();
        // A destroyer that throws leaves the entry in place.
        if (!ObjectIdentity<TValue>::IsNull(value)) destroyer_(value);
        if constexpr (requires { data_.Remove(key); }) {
            data_.Remove(key);
        } else {
            data_.erase(key);
        }
    }

    TMap data_;
    int maxSize_;
    Factory factory_;
    Destroyer destroyer_;
};

template <class TKey, class TValue>
class MapCache : public Cache<TKey, TValue, Dictionary<TKey, CacheEntry<TValue>>> {
    using Base = Cache<TKey, TValue, Dictionary<TKey, CacheEntry<TValue>>>;

public:
    explicit MapCache(typename Base::Factory factory) : Base(std::move(factory)) {}
    MapCache(typename Base::Factory factory, typename Base::Destroyer destroyer)
        : Base(std::move(factory), std::move(destroyer)) {}
    MapCache(typename Base::Factory factory, typename Base::Destroyer destroyer, int maxSize)
        : Base(std::move(factory), std::move(destroyer), maxSize) {}
};

template <class TKey, class TValue>
class SortedCache : public Cache<TKey, TValue, std::map<TKey, CacheEntry<TValue>>> {
    using Base = Cache<TKey, TValue, std::map<TKey, CacheEntry<TValue>>>;

public:
    explicit SortedCache(typename Base::Factory factory) : Base(std::move(factory)) {}
    SortedCache(typename Base::Factory factory, typename Base::Destroyer destroyer)
        : Base(std::move(factory), std::move(destroyer)) {}
    SortedCache(typename Base::Factory factory, typename Base::Destroyer destroyer, int maxSize)
        : Base(std::move(factory), std::move(destroyer), maxSize) {}
};

}  // namespace foundation
