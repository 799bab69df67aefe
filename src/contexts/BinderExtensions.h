#pragma once
// Binder operations the contexts add to the container.
#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/InjectionBinder.h"

namespace kernel {

struct ICrossContextInjectionBinderExtensions {
    // A fresh binding of T: a cross-context binding of T goes first (one bound in the binder's
    // own context stays, and the new binding then conflicts with it). The caller gives it its
    // target and form.
    template <class T>
    static ioc::BindingBuilder<T> ReBind(ioc::InjectionBinder& binder) {
        if (binder.GetBinding<T>()) binder.UnbindShared<T>();
        return binder.Bind<T>();
    }

    // S as a singleton of the binder's context, and T across contexts as a new S per request:
    // the singleton is reached only by asking for S.
    template <class T, class S>
    static void Wire(ioc::InjectionBinder& binder) {
        binder.Bind<S>().ToSingleton();
        ReBind<T>(binder).template To<S>().CrossContext();
    }
};

struct ICommandBinderExtensions {
    // The command binding of signal T made in this binder, or a new one.
    template <class T>
    static ioc::CommandBinding& SafeBind(ioc::CommandBinder& binder) {
        if (ioc::CommandBinding* existing = binder.GetBinding<T>()) return *existing;
        return binder.Bind<T>();
    }
};

}  // namespace kernel
