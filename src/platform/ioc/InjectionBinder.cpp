/*
 * Answers a request for a key and name with an object, making it when the binding calls for that.
 * Resolve finds the binding and Instance goes by its form: a stored value, a singleton made on
 * first use, or a new object per request. Make creates the object and runs InjectObject, whose
 * visitor calls Resolve again for injection points, so a chain of dependencies is a recursion
 * through these methods.
 */
#include "platform/ioc/InjectionBinder.h"

#include <cxxabi.h>

#include <cstdlib>

namespace ioc {

namespace {
// Deeper than any real chain of per-request instances: a cycle of them.
constexpr int kMaxDepth = 64;
}  // namespace

// The store made here serves a root context; a Context that joins a root replaces it with the
// root's.
InjectionBinder::InjectionBinder(Context& context, meta::Registry& registry)
    : context_(context), registry_(registry), shared_(std::make_shared<BindingStore>()) {}

std::string InjectionBinder::TypeName(std::type_index type) const {
    if (const meta::TypeInfo* info = registry_.Find(type)) return info->FullName();
    int status = 0;
    // The buffer comes from malloc and is null on failure, which free accepts.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 ? demangled : type.name();
    std::free(demangled);
    return name;
}

std::string InjectionBinder::KeyText(std::type_index key, std::string_view name) const {
    std::string text = TypeName(key);
    if (!name.empty()) text += " named \"" + std::string(name) + "\"";
    return text;
}

Binding* InjectionBinder::GetBinding(std::type_index key, std::string_view name) const {
    if (Binding* own = own_.Find(key, name)) return own;
    return shared_->Find(key, name);
}

void InjectionBinder::AddOwn(const std::shared_ptr<Binding>& binding) {
    if (const auto key = own_.Conflict(*binding)) {
        throw BinderError("binding conflict: " + KeyText(*key, binding->Name()) +
                          " is bound already");
    }
    own_.Add(binding);
}

void InjectionBinder::CheckShared(const Binding& binding) const {
    if (const auto key = shared_->Conflict(binding)) {
        throw BinderError("binding conflict: " + KeyText(*key, binding.Name()) +
                          " is bound across contexts already");
    }
}

void InjectionBinder::MoveToShared(const std::shared_ptr<Binding>& binding) {
    if (binding->crossContext_) return;
    // Checked before anything moves: a refused move leaves the binding in this context.
    CheckShared(*binding);
    for (const auto& slot : binding->slots_) own_.Remove(slot.key, binding->Name());
    binding->crossContext_ = true;
    shared_->Add(binding);
}

meta::Resolved InjectionBinder::Resolve(const meta::InjectRequest& request) {
    Binding* binding = GetBinding(request.key, request.name);
    if (!binding) {
        // An optional point gets an empty result here, but a binding whose type is unregistered or
        // cannot be made throws even for it.
        if (!request.required) return {};
        throw InjectionError("no binding for " + KeyText(request.key, request.name));
    }
    return Instance(*binding, request);
}

void* InjectionBinder::Adjust(const Binding::Slot& slot, const meta::TypeInfo& type,
                              void* self) const {
    return slot.cast ? slot.cast(self) : type.CastTo(self, slot.key);
}

meta::Resolved InjectionBinder::Instance(Binding& binding, const meta::InjectRequest& request) {
    const Binding::Slot* slot = binding.FindSlot(request.key);
    // Values are answered before the registry lookup, so their type need not be registered.
    if (binding.form_ == BindingForm::Value) {
        if (!binding.HasInstance()) {
            if (!request.required) return {};
            throw InjectionError("the value bound to " + KeyText(request.key, request.name) +
                                 " is gone");
        }
        if (binding.watched_ && !request.watches) {
            throw InjectionError(KeyText(request.key, request.name) + " is bound to " +
                                 TypeName(binding.target_) +
                                 ", a world object: take it through eng::Ref or "
                                 "kernel::ServiceRef, not a plain or shared pointer");
        }
        return {slot->object, binding.owner_, binding.watched_};
    }
    const meta::TypeInfo* type = registry_.Find(binding.target_);
    if (!type) throw InjectionError(TypeName(binding.target_) + " is not registered");
    if (!type->CanCreate()) throw InjectionError(type->FullName() + " cannot be made");
    if (binding.form_ == BindingForm::Singleton) {
        // Make fills slot.object in place, so the slot found above must be read after it.
        if (!binding.hasInstance_) Make(binding, *type, true);
        return {slot->object, binding.owner_};
    }
    // Nothing else holds a per-request instance, so a plain pointer to it would dangle on return.
    if (!request.keepsOwner) {
        throw InjectionError(KeyText(request.key, request.name) +
                             " is made per request: take it through a std::shared_ptr");
    }
    auto instance = Make(binding, *type, false);
    void* object = Adjust(*slot, *type, instance.get());
    return {object, std::move(instance)};
}

std::shared_ptr<void> InjectionBinder::Make(Binding& binding, const meta::TypeInfo& type,
                                            bool singleton) {
    // With 64 instances in the making the next one throws: a per-request type that injects itself
    // stops at its 65th.
    if (depth_ >= kMaxDepth)
        throw InjectionError("endless injection cycle through " + type.FullName());
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        // Runs on a throw too, so a failed request does not use up depth for later ones.
        ~Depth() { --depth; }
    } depth(depth_);

    std::shared_ptr<void> instance = type.CreateShared();
    if (singleton) {
        // Stored before injection, so that singletons injected with each other find it.
        binding.owner_ = instance;
        binding.hasInstance_ = true;
        for (auto& slot : binding.slots_) slot.object = Adjust(slot, type, instance.get());
    }
    try {
        InjectObject(instance.get(), type);
    } catch (...) {
        // The next request then makes a fresh instance instead of finding a half-injected one.
        if (singleton) binding.ClearInstance();
        throw;
    }
    // Done after injection, so singletons made on the way are kept before the one that needed
    // them.
    if (singleton) (binding.crossContext_ ? *shared_ : own_).Keep(instance);
    return instance;
}

void InjectionBinder::InjectObject(void* self, const meta::TypeInfo& type) {
    BinderVisitor visitor(*this);
    InjectObject(self, type, visitor);
}

void InjectionBinder::InjectObject(void* self, const meta::TypeInfo& type,
                                   meta::InjectVisitor& visitor) {
    // Points are filled first so that PostConstruct can use them. With singletons A and B injected
    // into each other, a request for A makes B on the way, and B's PostConstruct runs while A is
    // still being filled.
    type.Inject(self, visitor);
    type.PostConstruct(self);
}

}  // namespace ioc
