/*
 * Carries calls by name to native objects and turns a missing class, object, method or field into
 * an empty value.
 */
#include "platform/native/NativeBridge.h"

#include "engine/Console.h"
#include "platform/native/NativeRuntime.h"

namespace native {

Value Object::Invoke(const std::string& method, const Args& args) const {
    if (!object_) return {};
    std::optional<Value> result = object_->Invoke(method, args);
    // No result means the method does not exist, which is logged; a call on an empty handle
    // returns silently above.
    if (!result) {
        eng::Console::LogError("native: " + object_->ClassName() + " has no method " + method);
        return {};
    }
    return *result;
}

Class::Class(std::string name)
    : name_(std::move(name)), statics_(Runtime::Current().FindClass(name_)) {}

Object Class::GetStatic(const std::string& field) const {
    if (!statics_) return {};
    // A missing field, or one that holds no object, ends as an empty handle.
    return Object(ValueAs<ObjectPtr>(statics_->Field(field).value_or(Value{})));
}

Object Class::Construct(const Args& args) const {
    if (!statics_) return {};
    return Object(Runtime::Current().Construct(name_, args));
}

ObjectPtr MakeProxy(std::string interfaceName) {
    return std::make_shared<NativeObject>(std::move(interfaceName));
}

}  // namespace native
