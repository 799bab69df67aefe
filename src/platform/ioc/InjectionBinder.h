#pragma once
// A context's bindings and the injection that uses them. Bind<K>() makes a binding in this
// context; CrossContext() on it moves it into the store its context tree shares. Requests look at
// the context's own bindings first, then at the shared store, so an own binding hides a shared
// one. Everything the container makes is a registered type, made by the registry's factory and
// filled through its Inject visitor, after which PostConstruct runs once; injection points are
// resolved in the context that asked.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "meta/JsonFwd.h"
#include "meta/Registry.h"
#include "platform/ioc/BindingBuilder.h"
#include "platform/ioc/BindingStore.h"
#include "platform/ioc/Errors.h"

namespace ioc {

class Context;

class InjectionBinder {
public:
    InjectionBinder(Context& context, meta::Registry& registry);
    InjectionBinder(const InjectionBinder&) = delete;
    InjectionBinder& operator=(const InjectionBinder&) = delete;

    // A binding of K (and of More, sharing it) under name, to K itself as a new instance per
    // request until the builder says otherwise. BinderError when this context binds it already.
    template <class K, class... More>
    BindingBuilder<K, More...> Bind(std::string_view name = {});

    // The binding a request for K under name would use: own, else shared; not owned, null when
    // unbound.
    Binding* GetBinding(std::type_index key, std::string_view name = {}) const;
    template <class K>
    Binding* GetBinding(std::string_view name = {}) const {
        return GetBinding(typeid(K), name);
    }
    // Removes K's binding from this context only, or from the shared store only.
    template <class K>
    bool Unbind(std::string_view name = {}) {
        return own_.Remove(typeid(K), name);
    }
    template <class K>
    bool UnbindShared(std::string_view name = {}) {
        return shared_->Remove(typeid(K), name);
    }

    // The instance for K; InjectionError when unbound. Per-request instances need GetShared.
    // Not owned: the context keeps it, or the world does, which may free it at any frame's end.
    template <class K>
    K* GetInstance(std::string_view name = {}) {
        return static_cast<K*>(Resolve({typeid(K), name, true, false, true}).object);
    }
    // Shares ownership of what the context made; InjectionError for a world object.
    template <class K>
    std::shared_ptr<K> GetShared(std::string_view name = {}) {
        auto found = Resolve({typeid(K), name, true, true, false});
        return std::shared_ptr<K>(std::move(found.owner), static_cast<K*>(found.object));
    }

    // Injects an existing object of a registered dynamic type (views), then runs PostConstruct.
    template <class T>
    void Inject(T& object);
    void InjectObject(void* self, const meta::TypeInfo& type);
    void InjectObject(void* self, const meta::TypeInfo& type, meta::InjectVisitor& visitor);

    // Runtime bindings: a JSON array of {"Bind", "To", "Options"} naming registered types. "To"
    // must be recorded as implementing "Bind". Options: "ToSingleton", "CrossContext", and
    // "ToName" followed by the name. InjectionError for unknown or unfit types, BinderError for
    // bad options, malformed entries and conflicts; an entry that fails binds nothing.
    void ConsumeBindings(std::string_view jsonText);
    void ConsumeBindingList(const meta::Json& entries);

    // What an injection point gets (also used by injectors that add values of their own). A
    // world object asked for by a point that does not watch is an InjectionError naming both
    // types.
    meta::Resolved Resolve(const meta::InjectRequest& request);

    meta::Registry& Registry() const { return registry_; }
    Context& GetContext() const { return context_; }
    // A readable name of a type for error lines: its registered full name when it has one.
    std::string TypeName(std::type_index type) const;

private:
    friend class Context;
    template <class K, class... More>
    friend class BindingBuilder;

    template <class K, class... More>
    static std::shared_ptr<Binding> NewBinding(std::string_view name);
    void AddOwn(const std::shared_ptr<Binding>& binding);
    void MoveToShared(const std::shared_ptr<Binding>& binding);
    // BinderError when a key of the binding is bound across contexts already.
    void CheckShared(const Binding& binding) const;
    void ConsumeEntry(const meta::Json& entry);
    std::string KeyText(std::type_index key, std::string_view name) const;
    meta::Resolved Instance(Binding& binding, const meta::InjectRequest& request);
    std::shared_ptr<void> Make(Binding& binding, const meta::TypeInfo& type, bool singleton);
    // The same object as self, seen as the type; owned by whoever owns self.
    void* Adjust(const Binding::Slot& slot, const meta::TypeInfo& type, void* self) const;

    Context& context_;
    meta::Registry& registry_;
    BindingStore own_;
    std::shared_ptr<BindingStore> shared_;
    int depth_ = 0;  // nesting of instances being made, to stop endless per-request cycles
};

template <class K, class... More>
std::shared_ptr<Binding> InjectionBinder::NewBinding(std::string_view name) {
    auto binding = std::make_shared<Binding>(std::string(name));
    binding->target_ = typeid(K);
    binding->slots_ = {{typeid(K), detail::CastOrNull<K, K>()},
                       {typeid(More), detail::CastOrNull<K, More>()}...};
    return binding;
}

template <class K, class... More>
BindingBuilder<K, More...> InjectionBinder::Bind(std::string_view name) {
    auto binding = NewBinding<K, More...>(name);
    AddOwn(binding);
    return BindingBuilder<K, More...>(*this, std::move(binding));
}

template <class T>
void InjectionBinder::Inject(T& object) {
    const meta::TypeInfo* type = registry_.Find(typeid(object));
    if (!type) throw InjectionError(TypeName(typeid(object)) + " is not registered");
    void* self = &object;
    if constexpr (std::is_polymorphic_v<T>) self = dynamic_cast<void*>(&object);
    InjectObject(self, *type);
}

}  // namespace ioc

namespace ioc {

template <class K, class... More>
BindingBuilder<K, More...>& BindingBuilder<K, More...>::CrossContext() {
    binder_.MoveToShared(binding_);
    return *this;
}

// The visitor that resolves injection points through a binder.
class BinderVisitor : public meta::InjectVisitor {
public:
    explicit BinderVisitor(InjectionBinder& binder) : binder_(binder) {}

protected:
    meta::Resolved Resolve(const meta::InjectRequest& request) override {
        return binder_.Resolve(request);
    }

private:
    InjectionBinder& binder_;
};

}  // namespace ioc
