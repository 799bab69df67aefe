#pragma once
// A typed event with zero to three payload values. Listeners are called synchronously, in the
// order they were added, over the membership at the start of the dispatch: one added meanwhile
// waits for the next dispatch, one removed meanwhile is not called any more. A once-listener is
// removed before it is called. An exception from a listener leaves the dispatch.
// A dispatch copies nothing: while one runs, removed listeners are only marked and added ones go
// behind the end it started with; the list is compacted when the outermost dispatch ends.
// Derive a named signal from it: class ScoreSignal : public ioc::Signal<int> {};
#include <algorithm>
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
    virtual ~Signal() {
        if (!scope_) return;
        DispatchScope* outermost = scope_;
        for (;; outermost = outermost->outer_) {
            outermost->signal_ = nullptr;
            if (!outermost->outer_) break;
        }
        outermost->kept_ = std::move(entries_);
    }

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
    std::size_t ListenerCount() const {
        return static_cast<std::size_t>(std::ranges::count_if(
            entries_, [](const std::unique_ptr<Entry>& e) { return !e->removed; }));
    }

    void Dispatch(const A&... values) {
        if (entries_.empty()) return;
        const DispatchScope scope(*this);
        // Entries are never freed during a dispatch, and those added go behind `end`.
        const std::size_t end = entries_.size();
        for (std::size_t i = 0; i < end; ++i) {
            Entry& entry = *entries_[i];
            if (entry.removed) continue;
            if (entry.once) entry.removed = marked_ = true;
            entry.handler(values...);
            if (scope.SignalGone()) return;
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

    // One running dispatch, linked to the one it runs inside. The outermost one's end drops the
    // entries marked meanwhile, also when a listener throws. A signal destroyed by one of its
    // listeners hands its entries to the outermost dispatch, which keeps the running handlers
    // alive until it ends; every dispatch of it then stops after the running listener.
    class DispatchScope {
    public:
        explicit DispatchScope(Signal& signal) : signal_(&signal), outer_(signal.scope_) {
            signal.scope_ = this;
        }
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;
        ~DispatchScope() {
            if (!signal_) return;
            signal_->scope_ = outer_;
            if (!outer_ && signal_->marked_) signal_->DropMarked();
        }
        [[nodiscard]] bool SignalGone() const { return signal_ == nullptr; }

    private:
        friend class Signal;
        Signal* signal_;
        DispatchScope* outer_;
        std::vector<std::unique_ptr<Entry>> kept_;
    };

    template <class O, class M>
    void AddMember(O* owner, M method, bool once) {
        const MethodId id = MethodId::Of(method);
        for (const auto& e : entries_) {
            if (!e->removed && e->owner == owner && e->method == id) return;
        }
        Add([owner, method](const A&... values) { (owner->*method)(values...); }, owner, id, once);
    }

    void Add(Handler handler, const void* owner, MethodId method, bool once) {
        entries_.push_back(std::make_unique<Entry>(Entry{std::move(handler), owner, method, once}));
    }

    template <class P>
    void RemoveWhere(P matches) {
        for (const auto& e : entries_) {
            if (e->removed || !matches(*e)) continue;
            e->removed = true;
            marked_ = true;
        }
        if (!scope_ && marked_) DropMarked();
    }

    void DropMarked() {
        std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->removed; });
        marked_ = false;
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    DispatchScope* scope_ = nullptr;
    bool marked_ = false;
};

}  // namespace ioc
