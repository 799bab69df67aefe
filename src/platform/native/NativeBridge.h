#pragma once
// What the game's native facades call: a native class by name (static methods and fields,
// construction) and handles of native objects. A missing class or object gives an empty handle;
// calls on an empty handle do nothing and answer the default value.
//   native::Class activity("com.example.MainActivity");
//   native::Object instance = activity.GetStatic<native::ObjectPtr>("instance");
//   bool ok = instance.Call<bool>("setup");
#include <string>
#include <utility>

#include "platform/native/NativeObject.h"

namespace native {

class Object {
public:
    Object() = default;
    explicit Object(ObjectPtr object) : object_(std::move(object)) {}

    explicit operator bool() const { return object_ != nullptr; }
    const ObjectPtr& Ptr() const { return object_; }

    template <class R = void, class... A>
    R Call(const std::string& method, A&&... args) const {
        Value result = Invoke(method, Args{Value(std::forward<A>(args))...});
        if constexpr (std::is_same_v<R, void>) {
            return;
        } else if constexpr (std::is_same_v<R, Object>) {
            return Object(ValueAs<ObjectPtr>(result));
        } else {
            return ValueAs<R>(result);
        }
    }

private:
    Value Invoke(const std::string& method, const Args& args) const;

    ObjectPtr object_;
};

class Class {
public:
    explicit Class(std::string name);

    // False when the native side has no class of that name.
    bool Exists() const { return statics_ != nullptr; }
    const std::string& Name() const { return name_; }

    template <class R = void, class... A>
    R CallStatic(const std::string& method, A&&... args) const {
        return Object(statics_).Call<R>(method, std::forward<A>(args)...);
    }
    Object GetStatic(const std::string& field) const;
    // A plain static field as T; T's default when the class or field is missing.
    template <class T>
    T GetStaticValue(const std::string& field) const {
        if (!statics_) return T{};
        return ValueAs<T>(statics_->Field(field).value_or(Value{}));
    }
    // A new instance; empty when the class is missing or cannot be built from these arguments.
    template <class... A>
    Object New(A&&... args) const {
        return Construct(Args{Value(std::forward<A>(args))...});
    }

private:
    Object Construct(const Args& args) const;

    std::string name_;
    ObjectPtr statics_;
};

// A game-side object that implements a native interface: the native side calls its methods.
ObjectPtr MakeProxy(std::string interfaceName);

}  // namespace native
