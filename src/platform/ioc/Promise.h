#pragma once
// A value (or just an outcome, Promise<void>) that arrives later. The first Resolve or Reject
// wins and later ones are ignored; handlers run in the order they were attached, at once when the
// promise has settled already; a promise may never settle. Copies share one state.
//   Then(f)      f's result: nothing -> Promise<void>, a value -> Promise<U>, a Promise<U> -> its
//   outcome Then(f, g)   g(std::exception_ptr) handles a rejection and gives what f would give
//   Catch(g)     g(std::exception_ptr or const std::exception&); the chain then goes on with no
//   value Finally(h)   h on either outcome; the outcome passes on Done(...)    as Then, ending the
//   chain All(list)    all values in order, or the first rejection
// An exception thrown by a handler rejects the promise that handler feeds. A rejection that no
// handler ever looked at is logged once, as a warning, when its promise goes.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace ioc {

template <class T = void>
class Promise;

namespace detail {
void WarnUnhandledRejection(const std::exception_ptr& error);

template <class R>
struct PromiseFor {
    using type = Promise<R>;
};
template <class U>
struct PromiseFor<Promise<U>> {
    using type = Promise<U>;
};
template <class F, class T>
struct HandlerResult {
    using type = std::invoke_result_t<F&, const T&>;
};
template <class F>
struct HandlerResult<F, void> {
    using type = std::invoke_result_t<F&>;
};

template <class R>
struct IsPromise : std::false_type {};
template <class U>
struct IsPromise<Promise<U>> : std::true_type {};
}  // namespace detail

// The message of a rejection, for log lines.
std::string Describe(const std::exception_ptr& error);

template <class T>
class Promise {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    struct State {
        enum class Phase { Pending, Resolved, Rejected };
        Phase phase = Phase::Pending;
        std::optional<Stored> value;
        std::exception_ptr error;
        std::vector<std::function<void(const State&)>> handlers;
        bool handled = false;
        bool settling = false;  // the handlers of the settle are running
        State() = default;
        State(const State&) = delete;
        State& operator=(const State&) = delete;
        ~State() {
            if (phase == Phase::Rejected && !handled) detail::WarnUnhandledRejection(error);
        }
    };

public:
    using ValueType = T;

    Promise() : state_(std::make_shared<State>()) {}

    void Resolve(Stored value) requires(!std::is_void_v<T>) {
        Settle(State::Phase::Resolved, std::move(value), nullptr);
    }
    void Resolve() requires std::is_void_v<T> { Settle(State::Phase::Resolved, Stored{}, nullptr); }
    void Reject(std::exception_ptr error) {
        Settle(State::Phase::Rejected, std::nullopt, std::move(error));
    }
    void Reject(const std::string& message) {
        Reject(std::make_exception_ptr(std::runtime_error(message)));
    }

    bool IsPending() const { return state_->phase == State::Phase::Pending; }
    bool IsResolved() const { return state_->phase == State::Phase::Resolved; }
    bool IsRejected() const { return state_->phase == State::Phase::Rejected; }

    template <class F>
    auto Then(F onResolved) {
        using Next = typename detail::PromiseFor<Result<F>>::type;
        Next next;
        Attach([next, onResolved](const State& s) mutable {
            if (s.phase == State::Phase::Rejected) return next.Reject(s.error);
            Feed(next, [&] { return Call(onResolved, s); });
        });
        return next;
    }

    template <class F, class G>
    auto Then(F onResolved, G onRejected) {
        using R = Result<F>;
        static_assert(std::is_same_v<R, std::invoke_result_t<G, std::exception_ptr>>,
                      "the rejection handler gives what the resolve handler gives");
        typename detail::PromiseFor<R>::type next;
        Attach([next, onResolved, onRejected](const State& s) mutable {
            if (s.phase == State::Phase::Rejected)
                return Feed(next, [&] { return onRejected(s.error); });
            Feed(next, [&] { return Call(onResolved, s); });
        });
        return next;
    }

    template <class G>
    Promise<void> Catch(G onRejected) {
        Promise<void> next;
        Attach([next, onRejected](const State& s) mutable {
            if (s.phase == State::Phase::Resolved) return next.Resolve();
            Feed(next, [&] { CallRejected(onRejected, s.error); });
        });
        return next;
    }

    template <class H>
    Promise<void> Finally(H onSettled) {
        Promise<void> next;
        Attach([next, onSettled](const State& s) mutable {
            try {
                onSettled();
            } catch (...) {
                return next.Reject(std::current_exception());
            }
            if (s.phase == State::Phase::Rejected) return next.Reject(s.error);
            next.Resolve();
        });
        return next;
    }

    template <class F>
    void Done(F onResolved) {
        Then(std::move(onResolved));
    }
    template <class F, class G>
    void Done(F onResolved, G onRejected) {
        Then(std::move(onResolved), std::move(onRejected));
    }

    // Every value in the order of the list (or just the outcome, for Promise<void>).
    static auto All(const std::vector<Promise>& promises);

private:
    template <class>
    friend class Promise;

    template <class F>
    using Result = std::decay_t<typename detail::HandlerResult<F, T>::type>;

    template <class F>
    static decltype(auto) Call(F& f, const State& s) {
        if constexpr (std::is_void_v<T>) {
            return f();
        } else {
            return f(*s.value);
        }
    }

    template <class G>
    static void CallRejected(G& g, const std::exception_ptr& error) {
        if constexpr (std::is_invocable_v<G&, const std::exception_ptr&>) {
            g(error);
        } else {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                g(e);
            } catch (...) {
                g(std::runtime_error(Describe(error)));
            }
        }
    }

    // Settles next with what produce gives: nothing, a value, or another promise's outcome; an
    // exception rejects it.
    template <class N, class P>
    static void Feed(N& next, P produce) {
        using R = std::invoke_result_t<P>;
        try {
            if constexpr (std::is_void_v<R>) {
                produce();
                next.Resolve();
            } else if constexpr (detail::IsPromise<R>::value) {
                produce().Forward(next);
            } else {
                next.Resolve(produce());
            }
        } catch (...) {
            next.Reject(std::current_exception());
        }
    }

    void Forward(Promise next) {
        Attach([next](const State& s) mutable {
            if (s.phase == State::Phase::Rejected) return next.Reject(s.error);
            if constexpr (std::is_void_v<T>) {
                next.Resolve();
            } else {
                next.Resolve(*s.value);
            }
        });
    }

    void Attach(std::function<void(const State&)> handler) {
        state_->handled = true;
        // One attached while the settle's handlers run waits for those attached before it.
        if (state_->phase == State::Phase::Pending || state_->settling) {
            state_->handlers.push_back(std::move(handler));
        } else {
            handler(*state_);
        }
    }

    void Settle(typename State::Phase phase, std::optional<Stored> value,
                std::exception_ptr error) {
        const auto state = state_;  // a handler may drop the last handle to this promise
        if (state->phase != State::Phase::Pending) return;
        state->phase = phase;
        state->value = std::move(value);
        state->error = std::move(error);
        state->settling = true;
        for (std::size_t i = 0; i < state->handlers.size(); ++i) {
            const auto handler = std::move(state->handlers[i]);
            handler(*state);
        }
        state->handlers.clear();
        state->settling = false;
    }

    std::shared_ptr<State> state_;
};

template <class T>
auto Promise<T>::All(const std::vector<Promise>& promises) {
    using Out = std::conditional_t<std::is_void_v<T>, Promise<void>, Promise<std::vector<Stored>>>;
    struct Gather {
        Out out;
        std::vector<std::optional<Stored>> values;
        std::size_t left;
    };
    auto gather = std::make_shared<Gather>(
        Gather{Out{}, std::vector<std::optional<Stored>>(promises.size()), promises.size()});
    auto finish = [gather] {
        if constexpr (std::is_void_v<T>) {
            gather->out.Resolve();
        } else {
            std::vector<Stored> values;
            values.reserve(gather->values.size());
            for (auto& v : gather->values) values.push_back(std::move(*v));
            gather->out.Resolve(std::move(values));
        }
    };
    if (promises.empty()) finish();
    for (std::size_t i = 0; i < promises.size(); ++i) {
        Promise p = promises[i];
        p.Attach([gather, finish, i](const State& s) {
            if (s.phase == State::Phase::Rejected) return gather->out.Reject(s.error);
            gather->values[i] = *s.value;
            if (--gather->left == 0) finish();
        });
    }
    return gather->out;
}

}  // namespace ioc
