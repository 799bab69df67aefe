#pragma once
// The bridge to the device's native side: classes by name with static methods and fields,
// instances with methods by name, and proxies through which the native side calls the game.
// Values crossing it are plain (bool, 32/64-bit integers, double, text) or native objects.
//
// A call to a method the object does not have logs an error and answers the empty value; a
// result of another kind than asked reads as the kind's default. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace native {

class NativeObject;
using ObjectPtr = std::shared_ptr<NativeObject>;
using Value = std::variant<std::monostate, bool, int32_t, int64_t, double, std::string, ObjectPtr>;
using Args = std::vector<Value>;

// An object of the native side (or a proxy the game offers to it): a class or interface name and
// methods by name.
class NativeObject {
public:
    using Method = std::function<Value(const Args&)>;

    explicit NativeObject(std::string className) : className_(std::move(className)) {}
    const std::string& ClassName() const { return className_; }

    void Define(std::string name, Method method) {
        methods_.insert_or_assign(std::move(name), std::move(method));
    }
    bool Has(std::string_view name) const { return methods_.find(name) != methods_.end(); }
    // Empty when the object has no method of that name.
    std::optional<Value> Invoke(std::string_view name, const Args& args) const;

    void SetField(std::string name, Value value) {
        fields_.insert_or_assign(std::move(name), std::move(value));
    }
    std::optional<Value> Field(std::string_view name) const;

private:
    std::string className_;
    std::map<std::string, Method, std::less<>> methods_;
    std::map<std::string, Value, std::less<>> fields_;
};

// A value as T, or T's default when it holds another kind (numbers convert among themselves).
template <class T>
T ValueAs(const Value& value);

}  // namespace native
