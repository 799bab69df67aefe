#pragma once
// A typed event with zero to three payload values. Listeners are called synchronously, in the
// order they were added, over the membership at the start of the dispatch: one added meanwhile
// waits for the next dispatch, one removed meanwhile is not called any more. A once-listener is
// removed before it is called. An exception from a listener leaves the dispatch.
// Derive a named signal from it: class ScoreSignal : public ioc::Signal<int> {};
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace ioc {

template <class... A>
class Signal {
    static_assert(sizeof...(A) <= 3, "a signal carries at most three values");

public:
    using Payload = std::tuple<A...>;
    using Handler = std::function<void(const A&...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    virtual ~Signal() = default;

    // A member function of owner, added once however often it is added; removable by owner and
    // method, or by owner alone.
    template <class O, class M>
    void AddListener(O* owner, M method) {
        AddMember(owner, method, false);
    }
    template <class O, class M>
    void AddOnce(O* owner, M method) {
        AddMember(owner, method, true);
    }
    // Any callable; removable through its owner token (null: only by RemoveAllListeners).
    void AddListener(Handler handler, const void* owner = nullptr) {
        Add(std::move(handler), owner, {}, false);
    }
    void AddOnce(Handler handler, const void* owner = nullptr) {
        Add(std::move(handler), owner, {}, true);
    }

    template <class O, class M>
    void RemoveListener(O* owner, M method) {
        RemoveWhere(
            [&](const Entry& e) { return e.owner == owner && e.method == MethodId::Of(method); });
    }
    void RemoveListeners(const void* owner) {
        RemoveWhere([&](const Entry& e) { return owner && e.owner == owner; });
    }
    void RemoveAllListeners() {
        RemoveWhere([](const Entry&) { return true; });
    }
    std::size_t ListenerCount() const { return entries_.size(); }

    void Dispatch(const A&... values) {
        if (entries_.empty()) return;
        const auto snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (entry->removed) continue;
            if (entry->once) RemoveWhere([&](const Entry& e) { return &e == entry.get(); });
            entry->handler(values...);
        }
    }

private:
    // A member function pointer kept as bytes, so that listeners of any class compare.
    struct MethodId {
        const std::type_info* type = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> bytes{};
        template <class M>
        static MethodId Of(M method) {
            static_assert(sizeof(M) <= sizeof(bytes));
            MethodId id;
            id.type = &typeid(M);
            std::memcpy(id.bytes.data(), &method, sizeof(M));
            return id;
        }
        bool operator==(const MethodId& other) const {
            return type && other.type && *type == *other.type && bytes == other.bytes;
        }
    };
    struct Entry {
        Handler handler;
        const void* owner;
        MethodId method;
        bool once;
        bool removed = false;
    };

    template <class O, class M>
    void AddMember(O* owner, M method, bool once) {
        const MethodId id = MethodId::Of(method);
        for (const auto& e : entries_) {
            if (e->owner == owner && e->method == id) return;
        }
        Add([owner, method](const A&... values) { (owner->*method)(values...); }, owner, id, once);
    }

    void Add(Handler handler, const void* owner, MethodId method, bool once) {
        entries_.push_back(std::make_shared<Entry>(Entry{std::move(handler), owner, method, once}));
    }

    template <class P>
    void RemoveWhere(P matches) {
        std::erase_if(entries_, [&](const std::shared_ptr<Entry>& e) {
            if (!matches(*e)) return false;
            e->removed = true;
            return true;
        });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace ioc
