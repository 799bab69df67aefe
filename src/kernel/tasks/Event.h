#pragma once
// A list of handlers that the owner raises in subscription order. Raising walks a snapshot, so a
// handler may subscribe or unsubscribe others (or itself) while it runs; raising an event that
// nobody subscribed to does nothing.
#include <functional>
#include <utility>
#include <vector>

namespace kernel {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = int;

    // Returns the id to unsubscribe with. An empty handler is not kept.
    Id Subscribe(Handler handler) {
        if (!handler) return 0;
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    void Unsubscribe(Id id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    bool HasHandlers() const { return !handlers_.empty(); }
    void Raise(Args... args) const {
        if (handlers_.empty()) return;
        const auto snapshot = handlers_;
        for (const auto& entry : snapshot) entry.second(args...);
    }

private:
    std::vector<std::pair<Id, Handler>> handlers_;
    Id lastId_ = 0;
};

}  // namespace kernel
