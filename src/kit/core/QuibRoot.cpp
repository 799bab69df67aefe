/*
 * Finds the game context through the kernel and hands it to the binding templates in the header.
 * The lookup is cached in the single instance and repeated when the context root is gone. Context
 * fails silently, while Required adds the error line.
 */
#include "kit/core/QuibRoot.h"

#include "engine/Console.h"
#include "kernel/app/GameApplication.h"
#include "kernel/modules/IContextRoot.h"
#include "meta/Json.h"

namespace kit {

QuibRoot& QuibRoot::Instance() {
    // Never deleted, so no destructor runs at exit and late callers still get a valid object.
    static QuibRoot* instance = new QuibRoot();  // lives for the whole run
    return *instance;
}

ioc::Context* QuibRoot::Context() {
    QuibRoot& root = Instance();
    // The weak reference guards the raw contextRoot_ beside it; the two are set together and the
    // raw one is used only while the other is alive.
    if (!root.contextRootObject_) {
        root.contextRoot_ = nullptr;
        kernel::IGameApplication* application = kernel::GameApplication::Instance();
        if (!application) return nullptr;
        kernel::IContextRoot* found = kernel::IContextRoot::Find(application->ModuleContainer());
        auto* component = dynamic_cast<eng::Component*>(found);
        // Nothing is cached until a game context exists, so a call made too early returns null and
        // the next one searches again. The cast also gives null when no root was found.
        if (!component || !found->GameContext()) return nullptr;
        root.contextRootObject_ = component;
        root.contextRoot_ = found;
    }
    return root.contextRoot_->GameContext();
}

ioc::Context* QuibRoot::Required(const char* operation) {
    ioc::Context* context = Context();
    if (!context) {
        eng::Console::LogError(std::string("QuibRoot->") + operation +
                               ": there is no game context, nothing is bound or found.");
    }
    return context;
}

ioc::Binding* QuibRoot::BindRuntimeType(std::type_index key, const meta::TypeInfo& type,
                                        std::string_view name) {
    ioc::Context* context = Required("BindType");
    if (!context) return nullptr;
    ioc::InjectionBinder& binder = context->Injection();
    // The binding list below refers to types by name, so the key needs a registry entry to supply
    // its full name.
    const meta::TypeInfo* keyType = binder.Registry().Find(key);
    if (!keyType) {
        eng::Console::LogError("QuibRoot->BindType: the key type " + binder.TypeName(key) +
                               " is not registered.");
        return nullptr;
    }
    // The registry's run-time binding checks that the type implements the key and can be made.
    meta::Json options = meta::Json::array({"ToSingleton"});
    // For the name "7" the options become ToSingleton, ToName, 7; an empty name leaves just
    // ToSingleton, an unnamed binding.
    if (!name.empty()) {
        options.push_back("ToName");
        options.push_back(std::string(name));
    }
    meta::Json entry = {
        {"Bind", keyType->FullName()}, {"To", type.FullName()}, {"Options", options}};
    binder.ConsumeBindingList(meta::Json::array({entry}));
    return binder.GetBinding(key, name);
}

}  // namespace kit
