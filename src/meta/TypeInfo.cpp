/*
 * Answers casts, creation and calls by name for one type from what its builder recorded. A cast is
 * a depth-first walk: a recorded step adjusts the pointer, then the target's own entry carries on
 * from there. A call by name climbs the base chain, then uses the same walk to reach the class
 * that owns the method.
 */
#include "meta/TypeInfo.h"

#include "meta/Json.h"
#include "meta/Registry.h"

namespace meta {

TypeInfo::TypeInfo(const Registry& registry, std::type_index type, std::string fullName)
    : registry_(registry),
      type_(type),
      fullName_(std::move(fullName)),
      shortName_(ShortTypeName(fullName_)) {}

const TypeInfo* TypeInfo::Base() const { return base_ ? registry_.Find(*base_) : nullptr; }

void* TypeInfo::NewWith(const std::vector<std::any>& args) const {
    // The first match in recorded order wins, and types must be identical: an int argument does
    // not select a float parameter.
    for (const Constructor& constructor : constructors_) {
        if (constructor.params.size() != args.size()) continue;
        bool fits = true;
        for (size_t i = 0; i < args.size() && fits; ++i)
            fits = constructor.params[i] == std::type_index(args[i].type());
        if (fits) return constructor.make(args);
    }
    return args.empty() ? New() : nullptr;
}

bool TypeInfo::FindCast(void* self, std::type_index target, void*& out) const {
    if (type_ == target) {
        out = self;
        return true;
    }
    for (const Cast& cast : casts_) {
        // static_cast keeps a null pointer null, so Is can walk with no object; the returned bool,
        // not out, tells whether a path exists.
        void* adjusted = cast.apply(self);
        if (cast.target == target) {
            out = adjusted;
            return true;
        }
        // A miss is not remembered, so a target registered later is still picked up.
        if (!cast.found) cast.found = registry_.Find(cast.target);
        if (cast.found && cast.found->FindCast(adjusted, target, out)) return true;
    }
    return false;
}

bool TypeInfo::Is(std::type_index target) const {
    void* unused = nullptr;
    return FindCast(nullptr, target, unused);
}

void* TypeInfo::CastTo(void* self, std::type_index target) const {
    void* out = nullptr;
    return FindCast(self, target, out) ? out : nullptr;
}

void TypeInfo::ReadFields(void* self, const Json& json, ReadContext& context) const {
    if (readFields_) readFields_(self, json, context);
}

Json TypeInfo::WriteFields(const void* self) const {
    return writeFields_ ? writeFields_(self) : Json::object();
}

void TypeInfo::Inject(void* self, InjectVisitor& visitor) const {
    if (inject_) inject_(self, visitor);
}

void TypeInfo::PostConstruct(void* self) const {
    if (postConstruct_) postConstruct_(self);
}

std::optional<TypeInfo::Found> TypeInfo::FindMethod(std::string_view name) const {
    for (const TypeInfo* type = this; type; type = type->Base()) {
        const auto it = type->methods_.find(name);
        if (it != type->methods_.end()) return Found{type, &it->second};
    }
    return std::nullopt;
}

bool TypeInfo::HasMethod(std::string_view name) const { return FindMethod(name).has_value(); }

CallResult TypeInfo::Call(void* self, std::string_view name, const Arg& arg) const {
    const auto found = FindMethod(name);
    if (!found) return CallResult::NoMethod;
    // The owner may be a base at another address within the object, and invoke treats its pointer
    // as exactly the owner's type.
    return found->method->invoke(CastTo(self, found->owner->Type()), arg);
}

std::vector<std::type_index> TypeInfo::RecordedTargets() const {
    std::vector<std::type_index> targets;
    for (const Cast& cast : casts_) targets.push_back(cast.target);
    return targets;
}

}  // namespace meta
