#pragma once
// The chain that shapes a binding just made by InjectionBinder::Bind:
//   binder.Bind<IAds>().To<NullAds>().ToSingleton().CrossContext();
//   binder.Bind<IClock, Clock>().To<Clock>().ToSingleton();   // two keys, one instance
//   binder.Bind<Settings>("main").ToValue(&settings);
#include <memory>
#include <type_traits>

#include "engine/Object.h"
#include "platform/ioc/Binding.h"

namespace ioc {

class InjectionBinder;

namespace detail {
template <class From, class To>
void* Upcast(void* self) {
    return static_cast<To*>(static_cast<From*>(self));
}

// A compile-time cast where one exists; null leaves it to the registry.
template <class From, class To>
constexpr auto CastOrNull() -> void* (*)(void*) {
    if constexpr (std::is_base_of_v<To, From> || std::is_same_v<To, From>) {
        return &Upcast<From, To>;
    } else {
        return nullptr;
    }
}
}  // namespace detail

template <class K, class... More>
class BindingBuilder {
public:
    BindingBuilder(InjectionBinder& binder, std::shared_ptr<Binding> binding)
        : binder_(binder), binding_(std::move(binding)) {}

    // What is made for a request: C, a registered type that derives from every key.
    template <class C>
    BindingBuilder& To() {
        static_assert(std::is_base_of_v<K, C> && (std::is_base_of_v<More, C> && ...),
                      "the bound type must derive from every key");
        binding_->target_ = typeid(C);
        SetSlots([](Binding::Slot& slot, auto key) {
            slot.cast = &detail::Upcast<C, typename decltype(key)::type>;
        });
        return *this;
    }

    // One instance, made and injected on the first request.
    BindingBuilder& ToSingleton() {
        binding_->form_ = BindingForm::Singleton;
        return *this;
    }

    // An object that exists already and is not owned by the binding. A world object is watched,
    // whatever type it is bound as: once the world frees it, the binding answers as if it held
    // nothing.
    template <class V>
    BindingBuilder& ToValue(V* value) {
        return SetValue(value, nullptr);
    }
    // An object whose ownership the binding shares.
    template <class V>
    BindingBuilder& ToValue(std::shared_ptr<V> value) {
        V* raw = value.get();
        return SetValue(raw, std::move(value));
    }

    // Moves the binding into the shared store of the context tree; BinderError when the key is
    // bound there already.
    BindingBuilder& CrossContext();

    Binding& Get() const { return *binding_; }

private:
    template <class T>
    struct Tag {
        using type = T;
    };

    template <class F>
    void SetSlots(F set) {
        std::size_t i = 0;
        set(binding_->slots_[i++], Tag<K>{});
        (set(binding_->slots_[i++], Tag<More>{}), ...);
    }

    template <class V>
    BindingBuilder& SetValue(V* value, std::shared_ptr<void> owner) {
        static_assert((std::is_base_of_v<K, V> || std::is_same_v<K, V>)&&(
                          (std::is_base_of_v<More, V> || std::is_same_v<More, V>)&&...),
                      "the value must be of every key's type");
        binding_->ClearInstance();
        binding_->form_ = BindingForm::Value;
        binding_->target_ = typeid(V);
        binding_->owner_ = std::move(owner);
        binding_->hasInstance_ = value != nullptr;
        if (const eng::Object* world = WorldObject(value)) {
            binding_->target_ = typeid(*world);
            binding_->life_ = world->LifeToken();
            binding_->watched_ = true;
        }
        SetSlots([value](Binding::Slot& slot, auto key) {
            slot.cast = nullptr;
            slot.object = static_cast<typename decltype(key)::type*>(value);
        });
        return *this;
    }

    // The value as a world object, when it is one; not owned.
    template <class V>
    static const eng::Object* WorldObject(V* value) {
        if constexpr (std::is_base_of_v<eng::Object, V>) {
            return value;
        } else if constexpr (std::is_polymorphic_v<V>) {
            return dynamic_cast<const eng::Object*>(value);
        } else {
            return nullptr;
        }
    }

    InjectionBinder& binder_;
    std::shared_ptr<Binding> binding_;
};

}  // namespace ioc
