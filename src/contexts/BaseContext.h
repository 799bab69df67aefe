#pragma once
// Base of the two injection contexts. Every command binding of a context binds a signal to
// commands; the context's own object is bound as "contextView" (the routine runner hosts its
// routines there). The row helpers name the binding forms the contexts' tables use.
#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "platform/ioc/Context.h"

namespace kernel {

class BaseContext : public ioc::Context {
public:
    // view: the component that owns this context.
    explicit BaseContext(eng::Behaviour& view);

    eng::Behaviour& ContextView() const { return view_; }
    // Dispatch the context's StartSignal or OnDestroySignal, without payload.
    void SendStartSignal();
    void SendOnDestroySignal();

protected:
    // One instance, made on first request, seen by this context only.
    template <class K, class... More>
    auto Singleton() {
        return Injection().Bind<K, More...>().ToSingleton();
    }
    // One instance, made on first request, seen by every context of the tree.
    template <class K, class... More>
    auto Shared() {
        return Injection().Bind<K, More...>().ToSingleton().CrossContext();
    }
    // A new instance per request, in every context.
    template <class K>
    auto SharedType() {
        return Injection().Bind<K>().CrossContext();
    }
    // An object that exists already, in every context.
    template <class K, class V>
    auto SharedValue(V value) {
        return Injection().Bind<K>().ToValue(value).CrossContext();
    }
    // The commands that run on each dispatch of signal S.
    template <class S>
    ioc::CommandBinding& On() {
        return Commands().Bind<S>();
    }

private:
    eng::Behaviour& view_;
};

}  // namespace kernel
