#pragma once
// Signal-to-command bindings of one context:
//   commands.Bind<StartSignal>().To<LoadCommand>().To<InitCommand>().InSequence().Once();
// Binding a signal type binds the signal as a singleton of this context when no binding of it
// is seen here, then attaches to the signal instance of that moment; a later re-binding of the
// signal does not move the commands. Each dispatch makes, injects and runs the commands in order;
// in sequence each waits for the previous one to finish; once detaches at the first dispatch.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <vector>

#include "platform/ioc/BindingBuilder.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/ioc/Signal.h"

namespace ioc {

class Context;
class CommandBinder;

namespace detail {

// One dispatch's values, kept for as long as its commands run.
class Payload {
public:
    struct Value {
        std::type_index key;
        void* object;
        std::shared_ptr<void> owner;  // empty: the payload's own copy
    };
    virtual ~Payload() = default;
    std::vector<Value> values;
};

template <class... A>
class TypedPayload : public Payload {
public:
    explicit TypedPayload(const A&... values) : data_(values...) {
        std::apply([&](auto&... item) { (Offer(item), ...); }, data_);
    }

private:
    // A pointer-like value is offered as what it points to, like the injection points take it.
    template <class V>
    void Offer(V& item) {
        if constexpr (std::is_pointer_v<V>) {
            values.push_back({typeid(std::remove_cv_t<std::remove_pointer_t<V>>),
                              const_cast<void*>(static_cast<const void*>(item)), nullptr});
        } else if constexpr (requires {
                                 typename V::element_type;
                                 item.get();
                             }) {
            values.push_back({typeid(typename V::element_type),
                              const_cast<void*>(static_cast<const void*>(item.get())), item});
        } else {
            values.push_back({typeid(V), &item, nullptr});
        }
    }
    std::tuple<std::decay_t<A>...> data_;
};

struct CommandType {
    std::type_index type;
    void* (*asCommand)(void*);  // to the Command base
};

// The commands of one dispatch (all of them in sequence, or one alone) and the one running.
class CommandRun : public std::enable_shared_from_this<CommandRun> {
public:
    CommandRun(CommandBinder& binder, std::vector<CommandType> commands,
               std::shared_ptr<const Payload> payload);
    void Next();
    void Finished(Command& command);

private:
    void Drop();
    CommandBinder& binder_;
    std::vector<CommandType> commands_;
    std::shared_ptr<const Payload> payload_;
    std::size_t next_ = 0;
    Command* current_ = nullptr;
    std::shared_ptr<void> currentOwner_;
};

template <class Tuple>
struct CommandHook;

}  // namespace detail

class CommandBinding {
public:
    CommandBinding(CommandBinder& binder, std::type_index signal, std::string name);
    CommandBinding(const CommandBinding&) = delete;
    CommandBinding& operator=(const CommandBinding&) = delete;

    // Adds a command type (registered; made through the registry for each dispatch).
    template <class C>
    CommandBinding& To() {
        static_assert(std::is_base_of_v<Command, C>);
        commands_.push_back({typeid(C), &detail::Upcast<C, Command>});
        return *this;
    }
    CommandBinding& InSequence() {
        sequence_ = true;
        return *this;
    }
    CommandBinding& Once() {
        once_ = true;
        return *this;
    }
    bool IsSequence() const { return sequence_; }
    bool IsOnce() const { return once_; }
    std::type_index Signal() const { return signal_; }
    const std::string& Name() const { return name_; }

    // What the signal calls on each dispatch.
    void Run(std::shared_ptr<const detail::Payload> payload);

private:
    friend class CommandBinder;
    CommandBinder& binder_;
    std::type_index signal_;
    std::string name_;
    std::vector<detail::CommandType> commands_;
    bool sequence_ = false;
    bool once_ = false;
    std::function<void()> detach_;
};

class CommandBinder {
public:
    CommandBinder(Context& context, InjectionBinder& injection);
    CommandBinder(const CommandBinder&) = delete;
    CommandBinder& operator=(const CommandBinder&) = delete;

    // A new command binding on signal type S (bound under name when given).
    template <class S>
    CommandBinding& Bind(std::string_view name = {});
    // The first binding made here on S under name (owned by this binder), or null.
    CommandBinding* GetBinding(std::type_index signal, std::string_view name = {}) const;
    template <class S>
    CommandBinding* GetBinding(std::string_view name = {}) const {
        return GetBinding(typeid(S), name);
    }
    // Detaches and removes every binding made here on S under name.
    template <class S>
    bool Unbind(std::string_view name = {}) {
        return Unbind(typeid(S), name);
    }
    bool Unbind(std::type_index signal, std::string_view name = {});

    // Runs waiting for a retained command to release.
    std::size_t HeldCount() const { return held_.size(); }

private:
    friend class CommandBinding;
    friend class detail::CommandRun;

    void Remove(const CommandBinding& binding);
    void Hold(std::shared_ptr<detail::CommandRun> run);
    void Unhold(const detail::CommandRun& run);

    Context& context_;
    InjectionBinder& injection_;
    std::vector<std::shared_ptr<CommandBinding>> bindings_;
    std::vector<std::shared_ptr<detail::CommandRun>> held_;
};

namespace detail {
template <class... A>
struct CommandHook<std::tuple<A...>> {
    static auto Make(std::weak_ptr<CommandBinding> weak) {
        return [weak](const A&... values) {
            const auto binding = weak.lock();
            if (!binding) return;
            if constexpr (sizeof...(A) == 0) {
                binding->Run(nullptr);
            } else {
                binding->Run(std::make_shared<const TypedPayload<A...>>(values...));
            }
        };
    }
};
}  // namespace detail

template <class S>
CommandBinding& CommandBinder::Bind(std::string_view name) {
    if (!injection_.GetBinding<S>(name)) injection_.Bind<S>(name).ToSingleton();
    S& signal = *injection_.GetInstance<S>(name);
    auto binding = std::make_shared<CommandBinding>(*this, typeid(S), std::string(name));
    const void* token = binding.get();
    signal.AddListener(detail::CommandHook<typename S::Payload>::Make(binding), token);
    binding->detach_ = [&signal, token] { signal.RemoveListeners(token); };
    bindings_.push_back(binding);
    return *binding;
}

}  // namespace ioc
