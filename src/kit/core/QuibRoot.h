#pragma once
// The kit's one bridge into the game context (the context held by the kernel's "GameRoot"
// object): every kit and game module binds and looks up its signals, commands, records and
// modules here. A binding name is a text, the binding module's id in text form; the empty text is
// an unnamed binding.
//
// The context root is found through the kernel once and kept by weak reference, so the context
// reads empty again once the root or its "GameRoot" object is gone. Without a context every
// operation logs an error line and binds nothing (lookups give null).
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "meta/TypeInfo.h"
#include "platform/ioc/Context.h"

namespace kernel {
class IContextRoot;
}

namespace kit {

class QuibRoot {
public:
    static QuibRoot& Instance();
    // The game context (owned by "GameRoot"), or null while the kernel, its context root or
    // "GameRoot" are missing.
    static ioc::Context* Context();

    // The instance bound to T under name, owned by the context or the world; null without a
    // context. An unbound key is the container's own failure (an injection error).
    template <class T>
    static T* GetInstance(std::string_view name = {}) {
        ioc::Context* context = Required("GetInstance");
        return context ? context->Injection().GetInstance<T>(name) : nullptr;
    }

    // The Bind calls return the binding made in the game context (owned by it), or null without
    // a context. Bind's More keys share T's one instance (each is unbound on its own).
    template <class T, class... More>
    static ioc::Binding* Bind(std::string_view name = {}) {
        ioc::Context* context = Required("Bind");
        if (!context) return nullptr;
        return &context->Injection().Bind<T, More...>(name).ToSingleton().Get();
    }
    template <class T, class TType>
    static ioc::Binding* BindType(std::string_view name = {}) {
        ioc::Context* context = Required("BindType");
        if (!context) return nullptr;
        return &context->Injection().Bind<T>(name).template To<TType>().ToSingleton().Get();
    }
    // The implementation chosen at run time: a registered type recorded as implementing T.
    template <class T>
    static ioc::Binding* BindType(const meta::TypeInfo& type, std::string_view name = {}) {
        return BindRuntimeType(typeid(T), type, name);
    }
    template <class T, class V>
    static ioc::Binding* BindValue(V* value, std::string_view name = {}) {
        ioc::Context* context = Required("BindValue");
        if (!context) return nullptr;
        return &context->Injection().Bind<T>(name).ToValue(value).Get();
    }
    template <class T, class V>
    static ioc::Binding* BindValue(std::shared_ptr<V> value, std::string_view name = {}) {
        ioc::Context* context = Required("BindValue");
        if (!context) return nullptr;
        return &context->Injection().Bind<T>(name).ToValue(std::move(value)).Get();
    }
    template <class T>
    static void Unbind(std::string_view name = {}) {
        if (ioc::Context* context = Required("Unbind")) context->Injection().Unbind<T>(name);
    }
    template <class T, class TCommand>
    static ioc::CommandBinding* BindCommand(std::string_view name = {}) {
        ioc::Context* context = Required("BindCommand");
        if (!context) return nullptr;
        return &context->Commands().Bind<T>(name).template To<TCommand>();
    }

    // The existing binding of T under name; only when there is none, the plain operation.
    template <class T>
    static ioc::Binding* StuffBind(std::string_view name = {}) {
        if (ioc::Binding* found = Existing<T>(name)) return found;
        return Bind<T>(name);
    }
    template <class T, class TType>
    static ioc::Binding* StuffBindType(std::string_view name = {}) {
        if (ioc::Binding* found = Existing<T>(name)) return found;
        return BindType<T, TType>(name);
    }
    template <class T>
    static ioc::Binding* StuffBindType(const meta::TypeInfo& type, std::string_view name = {}) {
        if (ioc::Binding* found = Existing<T>(name)) return found;
        return BindType<T>(type, name);
    }
    template <class T, class V>
    static ioc::Binding* StuffBindValue(V* value, std::string_view name = {}) {
        if (ioc::Binding* found = Existing<T>(name)) return found;
        return BindValue<T>(value, name);
    }
    template <class T, class V>
    static ioc::Binding* StuffBindValue(std::shared_ptr<V> value, std::string_view name = {}) {
        if (ioc::Binding* found = Existing<T>(name)) return found;
        return BindValue<T>(std::move(value), name);
    }

private:
    QuibRoot() = default;
    // The context, or null with an error line naming the operation.
    // Owned by the "GameRoot" component, which the world owns.
    static ioc::Context* Required(const char* operation);
    // Owned by the game context; null when T is unbound there.
    template <class T>
    static ioc::Binding* Existing(std::string_view name) {
        ioc::Context* context = Context();
        return context ? context->Injection().GetBinding<T>(name) : nullptr;
    }
    // Owned by the game context.
    static ioc::Binding* BindRuntimeType(std::type_index key, const meta::TypeInfo& type,
                                         std::string_view name);

    eng::Ref<eng::Component> contextRootObject_;  // the context root, kept once found
    kernel::IContextRoot* contextRoot_ = nullptr;
};

}  // namespace kit
